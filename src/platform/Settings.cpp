#include "platform/Settings.h"

#include "base/Fault.h"
#include "base/Text.h"

namespace {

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
    const std::optional<std::string> source = std::filesystem::is_directory(file) ? std::nullopt : text::readFile(file);
    if (!source)
        throw FatalError(fmt::format("{}: the settings file cannot be read", file.string()));

    Settings settings;
    int number = 0;
    for (const std::string& rawLine : text::split(*source, '\n')) {
        ++number;
        const std::string_view line = text::trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        const size_t equals = line.find('=');
        if (equals == line.npos)
            throw ContentError(file, number, "expected name = value");
        const std::string_view name = text::trim(line.substr(0, equals));
        const auto field = fields.find(name);
        if (field == fields.end())
            throw ContentError(file, number, fmt::format("there is no setting \"{}\"", name));
        settings.*field->second = text::trim(line.substr(equals + 1));
    }
    return settings;
}
