#include "engine/ui/GridLayout.h"

#include "engine/scene/Fields.h"

void GridLayout::arrange()
{
    const std::vector<Node*> children = shownChildren();
    const Vec2 pitch = glm::max(m_cell + m_spacing, Vec2(1));
    const int columns = m_columns > 0 ? m_columns : std::max(1, int((innerRect().size().x + m_spacing.x) / pitch.x));
    const int count = int(children.size()), rows = (count + columns - 1) / columns;
    if (m_fit)
        resize({node().size().x, std::max(float(rows) * pitch.y - m_spacing.y, 0.0f) + m_padding.total().y});

    const Rect inner = innerRect();
    const Vec2 first(inner.centre().x - float(columns - 1) * pitch.x / 2, inner.max.y - m_cell.y / 2);
    for (int i = 0; i < count; ++i)
        place(*children[i], first + Vec2(i % columns, -(i / columns)) * pitch);
}

void GridLayout::declare(Fields& fields)
{
    Layout::declare(fields);
    fields.add("cell", m_cell);
    fields.add("spacing", m_spacing);
    fields.add("columns", m_columns);
    fields.add("fit", m_fit);
}
