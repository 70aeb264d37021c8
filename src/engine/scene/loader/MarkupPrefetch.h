// Reads and parses, on another thread, the files that a scene includes, ahead of the builder that takes them in the
// same order. Where an include's name depends on a parameter, what the text gives plainly (a template's attributes,
// a repeat's values) stands in for it, and anything else for any text. A file that the builder reaches first, or
// includes again, it reads itself; so does it any file that the guess missed.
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
#include <unordered_map>

class Assets;

class MarkupPrefetch {
public:
    using Templates = std::unordered_map<std::string, Markup>;

    // The assets are only read, and must stay as they are until this is gone; the templates are looked at here.
    MarkupPrefetch(const Markup& scene, const Assets& assets, const Templates& templates);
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
    using Values = std::vector<std::pair<std::string, std::string>>; // the parameters known plainly
    struct Include {
        std::string pattern; // with the known parameters put in, and * for the rest
        Values values;
    };

    void readAhead(const Markup& scene);
    void read(const Include& include);
    // `inside` holds the templates being gone through, so that one that contains itself is gone through once.
    using Definitions = std::vector<const Markup*>;
    void collect(const Markup& element, const Values& values, Definitions& inside, std::vector<Include>& found) const;
    void collectFromTemplate(const Markup& use, const Markup& definition, Definitions& inside,
                             std::vector<Include>& found) const;
    Strings filesOf(const std::string& pattern) const;

    const Assets& m_assets;
    Templates m_templates; // those that include files
    std::mutex m_lock;
    std::condition_variable m_read;
    std::map<std::string, Entry, std::less<>> m_entries;
    std::atomic<bool> m_stop = false;
    std::future<void> m_reader;
};
