/*
 * Fills a fixed rectangle of letters from text, turning the order of lines round so that the first
 * line becomes the highest row.
 */
#include "base/LetterGrid.h"

#include "base/Fault.h"

LetterGrid::LetterGrid(std::string_view text, int columns, int rows)
    : m_columns(columns)
    , m_rows(rows)
    , m_cells(size_t(columns) * rows, ' ')
{
    // Starts one above the top and steps down before each line: with 3 rows, the first line fills
    // row 2.
    int row = rows;
    for (const std::string& line : text::split(text, '\n')) {
        --row;
        // Skipped before the check, so line breaks after the last row do no harm.
        if (line.empty())
            continue;
        if (row < 0 || int(line.size()) > columns)
            fail("line {} lies outside a grid of {} x {}", rows - row, columns, rows);
        line.copy(&m_cells[size_t(row) * columns], line.size());
    }
}
