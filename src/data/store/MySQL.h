// The key/value store: one SQLite table, mirrored in memory. Everybody reads and writes `data` directly, and a value
// reaches the disk with the next flush that anybody makes.
#pragma once

#include "data/store/RecordCodec.h"

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

class MySQL {
public:
    // Makes the table if it is new, taking over what an earlier release left beside the file's folder.
    // If the file or the table exists but cannot be read, it is left untouched and a FatalError names it.
    MySQL(const std::filesystem::path& file, std::string tableName, bool debugMode = false);
    ~MySQL();

    // Writes what has changed since the last flush: all of it or, with a line in the log, none.
    // After a failure the next flush tries the same changes again.
    bool flush();
    bool clear();

    // Whether the key is there and holds more than nothing.
    bool has(std::string_view key) const;
    // None if the key is absent or holds another kind.
    template <class T>
    std::optional<T> get(std::string_view key) const
    {
        const auto entry = data.find(key);
        const T* value = entry == data.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    StoreMap data;

private:
    void createTable(const std::filesystem::path& folder);
    void load();
    void upload(const etc_data& record);
    void DeleteRecord(const std::string& key);
    SQLite::Statement& prepared(std::unique_ptr<SQLite::Statement>& statement, const std::string& sql);

    std::unique_ptr<SQLite::Database> manager;
    // Made at their first use and kept, since preparing costs more than running them.
    std::unique_ptr<SQLite::Statement> updating, inserting, deleting;
    std::string name;
    StoreMap dataLast; // as the table stood after the last load or flush
    bool debuging;
};
