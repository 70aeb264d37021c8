/*
 * Loads the file into a map once and answers from memory after that. A setter rewrites the whole
 * file, but only when a value differs from the one held. A failed write is logged and not thrown,
 * so the new value still holds for this run.
 */
#include "platform/Preferences.h"

#include "base/Log.h"
#include "base/Number.h"
#include "base/Text.h"

#include <fstream>

namespace {

// A line is key, tab, value. The percent sign comes first when escaping and last when unescaping.
constexpr std::pair<std::string_view, std::string_view> escapes[] = {{"%", "%25"}, {"\t", "%09"}, {"\n", "%0A"}};

std::string escaped(std::string value)
{
    // A literal "%09" becomes "%2509" and comes back whole. Were the percent sign escaped last, a
    // tab's own "%09" would turn into "%2509" and return as text.
    for (const auto& [plain, code] : escapes)
        value = text::replace(value, plain, code);
    return value;
}

std::string unescaped(std::string value)
{
    for (auto escape = std::rbegin(escapes); escape != std::rend(escapes); ++escape)
        value = text::replace(value, escape->second, escape->first);
    return value;
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file))
{
    // A missing file reads as empty, which leaves every key at its default.
    for (const std::string& line : text::split(text::readFile(m_file).value_or(""), '\n')) {
        if (const Strings cells = text::split(line, '\t'); cells.size() == 2)
            m_values[unescaped(cells[0])] = unescaped(cells[1]);
    }
}

std::string Preferences::getString(const std::string& key, const std::string& otherwise) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? otherwise : found->second;
}

int Preferences::getInt(const std::string& key, int otherwise) const
{
    return number::tryInt(getString(key)).value_or(otherwise);
}

void Preferences::setString(const std::string& key, const std::string& value)
{
    // has() comes first because m_values[key] would add the key, and a new key with an empty value
    // must still be written.
    if (has(key) && m_values[key] == value)
        return;
    m_values[key] = value;
    write();
}

void Preferences::setStrings(const std::vector<std::pair<std::string, std::string>>& values)
{
    bool changed = false;
    for (const auto& [key, value] : values) {
        const auto [place, added] = m_values.try_emplace(key, value);
        // try_emplace leaves a present value alone; exchange then puts in the new one and hands
        // back the old to compare.
        changed |= added || std::exchange(place->second, value) != value;
    }
    if (changed)
        write();
}

void Preferences::remove(const std::string& key)
{
    if (m_values.erase(key))
        write();
}

// Written beside the file and then renamed over it, so that a kill or a full disk leaves the old one whole.
void Preferences::write() const
{
    const std::filesystem::path draft = m_file.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    for (const auto& [key, value] : m_values)
        file << escaped(key) << '\t' << escaped(value) << '\n';
    // Closing flushes the rest, so a full disk shows in the stream's state before the rename is
    // decided.
    file.close();
    std::error_code error;
    if (file)
        std::filesystem::rename(draft, m_file, error);
    if (!file || error)
        logError("{}: the preferences could not be written", m_file.string());
}
