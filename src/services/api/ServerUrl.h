// An address on the game's server. Query fields keep the order in which they are added, and their values are escaped.
#pragma once

#include <fmt/core.h>

#include <string>

class ServerUrl {
public:
    explicit ServerUrl(std::string_view path);
    ServerUrl(std::string_view domain, std::string_view path);

    template <class T>
    ServerUrl& add(std::string_view name, const T& value)
    {
        return addText(name, fmt::format("{}", value));
    }
    ServerUrl& addAppId();
    ServerUrl& addLanguage();
    ServerUrl& addVersion();

    const std::string& text() const { return m_text; }
    static std::string escape(std::string_view value);

private:
    ServerUrl& addText(std::string_view name, std::string_view value);

    std::string m_text;
    char m_separator = '?';
};
