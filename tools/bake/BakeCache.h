// Baked results, filed under a digest of everything that they were made from.
// Entries never go out of date, so any number of checkouts can share the folder, and it can be deleted at any time.
#pragma once

#include "bake/Files.h"

// 24 hexadecimal digits that stand for the bytes.
std::string digest(std::string_view bytes);

class BakeCache {
public:
    explicit BakeCache(fs::path folder) : m_folder(std::move(folder)) {}

    fs::path path(const std::string& key) const { return m_folder / key.substr(0, 2) / key; }
    bool has(const std::string& key) const { return fs::exists(path(key)); }
    std::string load(const std::string& key) const { return files::read(path(key)); }
    void store(const std::string& key, std::string_view bytes) const { files::write(path(key), bytes); }

private:
    fs::path m_folder;
};
