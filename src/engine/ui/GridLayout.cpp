/*
 * Works out the columns, fits the node's height to the rows if asked, then places the shown
 * children from the top left cell. The height is settled before the inner rectangle is read, since
 * cell sizes and positions come from it.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Fields.h"

void GridLayout::arrange()
{
    const std::vector<Node*> children = shownChildren();
    // At least 1, so the division below never meets zero.
    const Vec2 pitch = glm::max(m_cell + m_spacing, Vec2(1));
    // The last column needs no spacing after it: a width of 430 with cells of 100 and spacing of
    // 10 gives 440 / 110 = 4.
    const int columns = m_columns > 0 ? m_columns : std::max(1, int((innerRect().size().x + m_spacing.x) / pitch.x));
    const int count = int(children.size()), rows = (count + columns - 1) / columns;
    if (m_fit)
        resize({node().size().x, std::max(float(rows) * pitch.y - m_spacing.y, 0.0f) + m_padding.total().y});

    // A stretching grid counts its hidden children too, so that its cells keep their size when the last few hide.
    const int allRows = (int(node().children().size()) + columns - 1) / columns;
    const Rect inner = innerRect();
    const Vec2 cell = m_stretch ? shareOut(inner.size(), {columns, allRows}) : m_cell;
    const Vec2 step = cell + m_spacing;
    const Vec2 first(inner.centre().x - float(columns - 1) * step.x / 2, inner.max.y - cell.y / 2);
    for (int i = 0; i < count; ++i) {
        if (m_stretch && children[i]->size() != cell)
            children[i]->setSize(cell);
        // Rows count downwards, hence the minus: with 3 columns, child 4 goes to column 1, row 1.
        place(*children[i], first + Vec2(i % columns, -(i / columns)) * step);
    }
}

Vec2 GridLayout::shareOut(Vec2 space, glm::ivec2 cells) const
{
    const Vec2 count = glm::max(Vec2(cells), Vec2(1));
    return glm::max((space - (count - 1.0f) * m_spacing) / count, Vec2(0));
}

void GridLayout::declare(Fields& fields)
{
    Layout::declare(fields);
    fields.add("cell", m_cell);
    fields.add("spacing", m_spacing);
    fields.add("columns", m_columns);
    fields.add("fit", m_fit);
    fields.add("stretch", m_stretch);
}
