// Small values that outlast a run but are no part of the save. Each change is written at once.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class Preferences {
public:
    explicit Preferences(std::filesystem::path file); // a damaged line is skipped

    bool has(const std::string& key) const { return m_values.contains(key); }
    std::string getString(const std::string& key, const std::string& otherwise = {}) const;
    int getInt(const std::string& key, int otherwise = 0) const;
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
    void setStrings(const std::vector<std::pair<std::string, std::string>>& values); // written once
    void remove(const std::string& key);

private:
    void write() const;

    std::filesystem::path m_file;
    std::map<std::string, std::string> m_values;
};
