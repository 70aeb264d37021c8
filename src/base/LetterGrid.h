// A rectangle of one-letter cells, written as lines of text with north at the top.
// Rows count upwards, as y does. Beyond its edge the nearest cell repeats.
#pragma once

#include "base/Text.h"

class LetterGrid {
public:
    // Short and missing lines are filled with spaces. Text that does not fit is a Fault.
    LetterGrid(std::string_view text, int columns, int rows);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    char at(int column, int row) const
    {
        return m_cells[std::clamp(row, 0, m_rows - 1) * m_columns + std::clamp(column, 0, m_columns - 1)];
    }

private:
    int m_columns, m_rows;
    std::string m_cells;
};
