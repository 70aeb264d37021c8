// What differs between installations: hosts and keys. The file has one "name = value" to a line, and # comments.
#pragma once

#include <filesystem>
#include <string>

struct Settings {
    std::string domain;                  // host[:port] of the game's server; empty starts the embedded one
    std::string webDomain, friendDomain; // of the privacy and friend pages; empty takes the server's
    std::string pushDomain, pushPath;
    std::string pushProjectId;
    std::string attributionKey;

    static Settings load(const std::filesystem::path& file);                     // a mistake is a ContentError
    static Settings parse(std::string_view source, const std::string& fileName); // the same, from the file's text
};
