// Puts the shown children in the middle of equal cells, row by row from the top. The block is centred sideways.
// With stretch, the cells share out the node's inner rectangle among all its children, shown or not, and each shown
// child takes the size of its cell.
#pragma once

#include "engine/ui/Layout.h"

class GridLayout : public Layout {
public:
    void arrange() override;
    void declare(Fields& fields) override;

private:
    Vec2 shareOut(Vec2 space, glm::ivec2 cells) const;

    Vec2 m_cell{100}, m_spacing{0};
    int m_columns = 0;      // 0 is as many as fit
    bool m_fit = true;      // the node's height follows the rows
    bool m_stretch = false; // the cells follow the node, which should not fit
};
