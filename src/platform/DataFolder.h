// The folder that holds the save and the preferences, locked against a second copy of the game while this lives.
#pragma once

#include <filesystem>

class DataFolder {
public:
    // Makes it if need be. A FatalError if it cannot be written or is in use.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    static std::filesystem::path usual(); // $XDG_DATA_HOME/hoshinagi
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_lock = -1;
};
