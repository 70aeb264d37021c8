// The folder that an earlier release of the game left behind: either a SQLite file with the same tables as today's, or
// one AMF object for each table. It is only ever read; what cannot be read is logged and skipped.
#pragma once

#include "data/store/RecordCodec.h"

#include <filesystem>

struct AmfValue;

class EarlierRelease {
public:
    // In debug mode it traces each step, as the store does.
    explicit EarlierRelease(const std::filesystem::path& dataFolder, bool debugMode = false);

    static std::filesystem::path getDirectoryInfoByPlatform(const std::filesystem::path& dataFolder);
    static StoreMap convertAmfObject(const AmfValue& object);

    bool hasDatabase() const;
    bool hasSharedObject(const std::string& table) const;
    // The rows as they stand, up to the first failure.
    std::vector<etc_data> convertOldDatabase(const std::string& table) const;
    // Empty if the table has no readable file. Every file of the folder is read: ask hasSharedObject first.
    StoreMap sharedObject(const std::string& table) const;

private:
    std::map<std::string, StoreMap> ReadFileStream() const;

    std::filesystem::path m_folder;
    bool m_debug;
};
