#include "data/master/TextTable.h"

#include "base/Fault.h"
#include "base/Log.h"
#include "base/Number.h"
#include "base/Parallel.h"
#include "engine/assets/Assets.h"

const std::string& TextTable::Row::text(size_t column) const
{
    if (column >= cells.size())
        reject(fmt::format("the row needs {} cells but has {} (trailing tabs count)", column + 1, cells.size()));
    return cells[column];
}

std::string TextTable::Row::lines(size_t column, std::string_view lineBreak) const
{
    return text::replace(text(column), lineBreak, "\n");
}

int TextTable::Row::integer(size_t column) const
{
    const auto value = number::tryInt(text(column));
    if (!value)
        reject(fmt::format("\"{}\" in column {} is not a whole number", text(column), column));
    return *value;
}

float TextTable::Row::real(size_t column) const
{
    const auto value = number::tryFloat(text(column));
    if (!value)
        reject(fmt::format("\"{}\" in column {} is not a number", text(column), column));
    return *value;
}

void TextTable::Row::reject(const std::string& why) const
{
    throw ContentError(file, line, why);
}

namespace {

constexpr size_t readingThreads = 4; // this one among them

} // namespace

TextTable TextTable::read(const Assets& assets, const std::string& name)
{
    const std::string single = "tables/" + name + ".tsv";
    Strings files = assets.list("tables/" + name, ".tsv");
    if (assets.exists(single))
        files.insert(files.begin(), single);

    TextTable table;
    for (const std::string& file : files)
        table.append(assets.read(file), file);
    if (table.m_rows.empty())
        throw ContentError(single, 1, "the table is missing or empty");
    return table;
}

TextTable TextTable::load(const std::string& name)
{
    TextTable table = read(Assets::get(), name);
    logInfo("/TEXT/{}をロード", name);
    return table;
}

// The assets are only read, and each thread fills tables of its own.
void TextTable::loadAll(std::span<const std::pair<std::string_view, TextTable*>> tables)
{
    const Assets& assets = Assets::get();
    std::vector<std::exception_ptr> faults(tables.size());
    inParallel(tables.size(), readingThreads, [&](size_t i) {
        try {
            *tables[i].second = read(assets, std::string(tables[i].first));
        } catch (...) {
            faults[i] = std::current_exception();
        }
    });
    for (size_t i = 0; i < tables.size(); ++i) {
        if (faults[i])
            std::rethrow_exception(faults[i]);
        logInfo("/TEXT/{}をロード", tables[i].first);
    }
}

void TextTable::append(std::string_view source, const std::string& file)
{
    Strings lines = text::split(text::replace(text::replace(source, "\r\n", "\n"), "\r", "\n"), '\n');
    if (lines.back().empty())
        lines.pop_back();
    for (size_t i = m_rows.empty() ? 0 : 1; i < lines.size(); ++i)
        m_rows.push_back({text::split(lines[i], '\t'), file, int(i + 1)});
}

std::span<const TextTable::Row> TextTable::body() const
{
    return std::span(m_rows).subspan(m_rows.empty() ? 0 : 1);
}

std::vector<std::span<const TextTable::Row>> TextTable::blocks(size_t size) const
{
    std::vector<std::span<const Row>> result;
    for (std::span rest = body(); !rest.empty(); rest = rest.subspan(size)) {
        if (rest.size() < size)
            rest.front().reject(fmt::format("the block has {} rows and needs {}", rest.size(), size));
        result.push_back(rest.first(size));
    }
    return result;
}

const std::string& TextTable::cell(int row, int column) const
{
    if (row < 0 || row >= length() || size_t(column) >= m_rows[size_t(row)].cells.size())
        fail("{} has no cell in row {}, column {}", m_rows.empty() ? "the table" : m_rows.front().file, row, column);
    return m_rows[size_t(row)].cells[size_t(column)];
}
