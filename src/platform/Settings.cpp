/*
 * Fills a Settings from lines of name = value, using a table from each name to its member. load()
 * vets and reads the file, then hands its text to parse(), which uses the file name just for its
 * messages. A bad file throws a FatalError and a bad line a ContentError with its number. A
 * setting that is not mentioned keeps its initial value.
 */
#include "platform/Settings.h"

#include "base/Fault.h"
#include "base/Text.h"

#include <algorithm>
#include <map>

namespace {

// A new setting needs a row here, or parse() refuses its name.
const std::map<std::string_view, std::string Settings::*> fields = {
    {"domain", &Settings::domain},
    {"web_domain", &Settings::webDomain},
    {"friend_domain", &Settings::friendDomain},
    {"push_path", &Settings::pushPath},
    {"push_domain", &Settings::pushDomain},
    {"google_project_id", &Settings::pushProjectId},
    {"attribution_key", &Settings::attributionKey},
};

} // namespace

Settings Settings::load(const std::filesystem::path& file)
{
    constexpr uintmax_t largest = 64 << 10;
    std::error_code error;
    const bool isFile = std::filesystem::is_regular_file(file, error); // not a device that never ends, nor a pipe
    // Exactly 65536 bytes still passes. A size that cannot be read comes back as the largest
    // uintmax_t and is refused here too.
    if (isFile && std::filesystem::file_size(file, error) > largest)
        throw FatalError(fmt::format("{}: the settings file is over {} bytes", file.string(), largest));
    const std::optional<std::string> source = isFile ? text::readFile(file) : std::nullopt;
    if (!source)
        throw FatalError(fmt::format("{}: the settings file cannot be read", file.string()));
    return parse(*source, file.string());
}

Settings Settings::parse(std::string_view source, const std::string& file)
{
    Settings settings;
    int number = 0;
    for (const std::string& rawLine : text::split(source, '\n')) {
        // Counted before blank lines and comments are skipped, so that errors name the line as an
        // editor shows it.
        ++number;
        const std::string_view line = text::trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        // The first equals sign divides the line, so "domain = a=b" gives the value "a=b".
        const size_t equals = line.find('=');
        if (equals == line.npos)
            throw ContentError(file, number, "expected name = value");
        const std::string_view name = text::trim(line.substr(0, equals));
        const auto field = fields.find(name);
        if (field == fields.end())
            throw ContentError(file, number, fmt::format("there is no setting \"{}\"", name));
        // The check below compares unsigned bytes, as UTF-8 bytes from 0x80 up could be negative
        // as plain char and pass for control characters.
        const std::string_view value = text::trim(line.substr(equals + 1));
        // Each value goes into addresses and requests as it stands.
        if (std::ranges::any_of(value,
                                [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == 0x7F; }))
            throw ContentError(file, number,
                               fmt::format("the value of \"{}\" holds a space or a control character", name));
        // An empty value is accepted, and a name given twice keeps the later value.
        settings.*field->second = value;
    }
    return settings;
}
