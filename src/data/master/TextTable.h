// A tab-separated table of content/tables. Cells are never trimmed or unquoted, and rows may differ in length.
// Each row knows where it was written, so a missing cell or a bad number is an error with file and line.
#pragma once

#include "base/Text.h"

#include <span>

class Assets;

class TextTable {
public:
    struct Row {
        Strings cells;
        std::string file;
        int line = 0;

        const std::string& text(size_t column) const;
        std::string lines(size_t column, std::string_view lineBreak = "\\n") const; // with real line breaks
        int integer(size_t column) const;
        float real(size_t column) const;
        [[noreturn]] void reject(const std::string& why) const;
    };

    // Reads tables/<name>.tsv, then each file of the folder tables/<name> in name order.
    // Every file has a header row of its own, of which the table keeps the first.
    static TextTable load(const std::string& name);
    // The same for several, read on a few threads. The first table, in the order given, that cannot be read is the
    // fault.
    static void loadAll(std::span<const std::pair<std::string_view, TextTable*>> tables);
    // Starts reading these on other threads, for the load or loadAll that asks for each next. Its faults wait there.
    static void readAhead(Strings names);
    void append(std::string_view source, const std::string& file);

    const std::vector<Row>& rows() const { return m_rows; }
    std::span<const Row> body() const;                           // all but the header
    std::vector<std::span<const Row>> blocks(size_t size) const; // the body, which must be whole blocks

    int length() const { return int(m_rows.size()); }
    const std::string& cell(int row, int column) const; // a fault if there is none

private:
    class Ahead;
    static TextTable read(const Assets& assets, const std::string& name);

    std::vector<Row> m_rows;
};
