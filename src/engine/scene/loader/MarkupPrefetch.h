// Reads and parses, on another thread, the files that a scene includes, ahead of the builder that takes them in the
// same order. Only includes of a fixed name or pattern are followed: one that depends on a parameter is left to the
// builder, and so is a file that the builder reaches first or includes again.
#pragma once

#include "base/Text.h"
#include "engine/assets/Markup.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <optional>

class Assets;

class MarkupPrefetch {
public:
    MarkupPrefetch(const Markup& scene, const Assets& assets);
    ~MarkupPrefetch(); // stops reading ahead, and waits for the file being read
    MarkupPrefetch(const MarkupPrefetch&) = delete;
    MarkupPrefetch& operator=(const MarkupPrefetch&) = delete;

    // The file as Markup::load gives it, and its fault thrown here, if it was read ahead; otherwise nothing.
    std::optional<Markup> take(const std::string& file);

private:
    struct Entry {
        std::optional<Markup> markup;
        std::exception_ptr fault;
        bool done = false;
        bool taken = false;
    };

    void readAhead(const Markup& scene);
    void read(const Strings& files);
    Strings includedBy(const Markup& file) const;
    Strings filesOf(const Markup& include) const; // none if it depends on a parameter

    const Assets& m_assets;
    std::mutex m_lock;
    std::condition_variable m_read;
    std::map<std::string, Entry, std::less<>> m_entries;
    std::atomic<bool> m_stop = false;
    std::future<void> m_reader;
};
