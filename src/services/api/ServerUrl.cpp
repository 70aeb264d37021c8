/*
 * Builds an address by appending to one string, so the order of the calls is the order of the
 * fields. The path follows the domain with nothing between them, so it must start with a slash and
 * bring no query of its own.
 */
#include "services/api/ServerUrl.h"

#include "platform/Platform.h"
#include "shell/MainEngine.h"

ServerUrl::ServerUrl(std::string_view path) : ServerUrl(MainEngine::Instance().domain, path) {}

ServerUrl::ServerUrl(std::string_view domain, std::string_view path) : m_text(fmt::format("http://{}{}", domain, path))
{
}

ServerUrl& ServerUrl::addAppId()
{
    return add("app_id", MainEngine::appID);
}
ServerUrl& ServerUrl::addLanguage()
{
    return add("lang", Platform::language());
}
ServerUrl& ServerUrl::addVersion()
{
    return add("v_no", MainEngine::Instance().version);
}

ServerUrl& ServerUrl::addText(std::string_view name, std::string_view value)
{
    // The first field takes "?" and leaves "&" for the later ones. The name is written as it is;
    // the value alone is escaped.
    m_text += fmt::format("{}{}={}", std::exchange(m_separator, '&'), name, escape(value));
    return *this;
}

std::string ServerUrl::escape(std::string_view value)
{
    std::string result;
    // Unsigned bytes keep UTF-8 text in the range that isalnum accepts. Each byte outside the
    // plain set becomes three characters: "a b" gives "a%20b".
    for (const unsigned char byte : value) {
        const bool plain =
            byte < 128 && (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~');
        result += plain ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    }
    return result;
}
