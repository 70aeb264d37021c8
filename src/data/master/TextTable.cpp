/*
 * Reads tab-separated files into rows that remember their file and line, and gives checked access
 * to their cells. Loading first asks Ahead for a table read in advance and reads it from the
 * assets only if there is none. Worker threads keep their exceptions in a slot per table, and
 * these are thrown again on the thread that asks for the table.
 */
#include "data/master/TextTable.h"

#include "base/Fault.h"
#include "base/Log.h"
#include "base/Number.h"
#include "base/Parallel.h"
#include "engine/assets/Assets.h"

#include <future>
#include <optional>

const std::string& TextTable::Row::text(size_t column) const
{
    // A column is counted from 0, so asking for column 14 reports a need of 15 cells.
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
    // reject() does not return, so the value is present below.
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

// Tables read before anybody asks for them. Each is handed out once; what nobody asks for is dropped with the engine.
class TextTable::Ahead : public System {
public:
    // Made after the assets, so that it is gone, and its reading over, before them.
    static Ahead& get()
    {
        Assets::get();
        return Engine::system<Ahead>();
    }

    // Drops what an earlier start read and nobody took.
    void start(Strings names)
    {
        // The running task writes into the vectors replaced below, so it has to end first. Before
        // the first start there is no task to wait for.
        if (m_reading.valid())
            m_reading.wait();
        m_names = std::move(names);
        // Both vectors get their full size before the threads start, so each thread writes to its
        // own element and nothing is moved under it.
        m_tables.assign(m_names.size(), {});
        m_faults.assign(m_names.size(), nullptr);
        // The assets are fetched here, on the calling thread, and not inside the task.
        m_reading = std::async(std::launch::async, [this, &assets = Assets::get()] {
            inParallel(m_names.size(), readingThreads, [&](size_t i) {
                try {
                    m_tables[i] = read(assets, m_names[i]);
                } catch (...) {
                    // Kept by index, so one bad table does not stop the others and its fault
                    // appears only when it is asked for.
                    m_faults[i] = std::current_exception();
                }
            });
        });
    }

    // The table of that name, if it was read ahead; a fault in reading it is thrown here.
    std::optional<TextTable> take(std::string_view name)
    {
        const auto found = std::ranges::find(m_names, name);
        if (found == m_names.end())
            return std::nullopt;
        // Waits for the whole batch, not just this table. The task still reads m_names, so the
        // name may not be cleared before this.
        m_reading.wait();
        const size_t i = size_t(found - m_names.begin());
        // A cleared name is not found again, so a second request reads the files afresh, even
        // after a fault.
        found->clear();
        if (m_faults[i])
            std::rethrow_exception(m_faults[i]);
        return std::move(m_tables[i]);
    }

private:
    Strings m_names;
    std::vector<TextTable> m_tables;
    std::vector<std::exception_ptr> m_faults;
    std::future<void> m_reading; // last, so that the reading ends before what it fills goes
};

void TextTable::readAhead(Strings names)
{
    Ahead::get().start(std::move(names));
}

TextTable TextTable::read(const Assets& assets, const std::string& name)
{
    const std::string single = "tables/" + name + ".tsv";
    Strings files = assets.list("tables/" + name, ".tsv");
    // The single file goes in front of the folder's files, so its header is the one kept.
    if (assets.exists(single))
        files.insert(files.begin(), single);

    TextTable table;
    for (const std::string& file : files)
        table.append(assets.read(file), file);
    // A table with only a header passes, so rows().front() is valid on a loaded table while body()
    // may be empty.
    if (table.m_rows.empty())
        throw ContentError(single, 1, "the table is missing or empty");
    return table;
}

TextTable TextTable::load(const std::string& name)
{
    std::optional<TextTable> ahead = Ahead::get().take(name);
    TextTable table = ahead ? std::move(*ahead) : read(Assets::get(), name);
    logInfo("/TEXT/{}をロード", name);
    return table;
}

// The assets are only read, and each thread fills tables of its own.
void TextTable::loadAll(std::span<const std::pair<std::string_view, TextTable*>> tables)
{
    const Assets& assets = Assets::get();
    // One slot per table, so the threads need no lock.
    std::vector<std::exception_ptr> faults(tables.size());
    std::vector<size_t> unread;
    for (size_t i = 0; i < tables.size(); ++i) {
        try {
            // Taking may throw a fault from the early reading. It is stored like the others, so
            // the remaining tables are still handled.
            if (std::optional<TextTable> ahead = Ahead::get().take(tables[i].first))
                *tables[i].second = std::move(*ahead);
            else
                unread.push_back(i);
        } catch (...) {
            faults[i] = std::current_exception();
        }
    }
    inParallel(unread.size(), readingThreads, [&](size_t n) {
        const size_t i = unread[n];
        try {
            *tables[i].second = read(assets, std::string(tables[i].first));
        } catch (...) {
            faults[i] = std::current_exception();
        }
    });
    // Goes in the given order, so the fault thrown does not depend on which thread failed first.
    // Tables after it may already be filled.
    for (size_t i = 0; i < tables.size(); ++i) {
        if (faults[i])
            std::rethrow_exception(faults[i]);
        logInfo("/TEXT/{}をロード", tables[i].first);
    }
}

void TextTable::append(std::string_view source, const std::string& file)
{
    // The pair "\r\n" is replaced first. Otherwise "a\r\nb" would become three lines with a blank
    // one between.
    Strings lines = text::split(text::replace(text::replace(source, "\r\n", "\n"), "\r", "\n"), '\n');
    // A final line break leaves one empty piece, which is no row. Blank lines before it stay as
    // rows.
    if (lines.back().empty())
        lines.pop_back();
    // Starts at 1 once the table has rows, which drops the header of a later file. The stored line
    // number counts from 1 within its own file.
    for (size_t i = m_rows.empty() ? 0 : 1; i < lines.size(); ++i)
        m_rows.push_back({text::split(lines[i], '\t'), file, int(i + 1)});
}

std::span<const TextTable::Row> TextTable::body() const
{
    // subspan(1) is not allowed on an empty span.
    return std::span(m_rows).subspan(m_rows.empty() ? 0 : 1);
}

std::vector<std::span<const TextTable::Row>> TextTable::blocks(size_t size) const
{
    std::vector<std::span<const Row>> result;
    // Thirty body rows in blocks of 15 give two spans. The size must be above zero, or the rest
    // would never shrink. The spans point into m_rows and are valid only while the table lives
    // unchanged.
    for (std::span rest = body(); !rest.empty(); rest = rest.subspan(size)) {
        // A short last block is reported at its first row.
        if (rest.size() < size)
            rest.front().reject(fmt::format("the block has {} rows and needs {}", rest.size(), size));
        result.push_back(rest.first(size));
    }
    return result;
}

const std::string& TextTable::cell(int row, int column) const
{
    // The cast turns a negative column into a huge one, so one comparison covers both ends. The
    // row is checked first because the column test indexes with it.
    if (row < 0 || row >= length() || size_t(column) >= m_rows[size_t(row)].cells.size())
        fail("{} has no cell in row {}, column {}", m_rows.empty() ? "the table" : m_rows.front().file, row, column);
    return m_rows[size_t(row)].cells[size_t(column)];
}
