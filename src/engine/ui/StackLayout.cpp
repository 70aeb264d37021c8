/*
 * Each pass adds up the children's sizes along one axis, optionally resizes the node to that
 * length, then gives every shown child a centre. Across the line, the alignment alone places it.
 */
#include "engine/ui/StackLayout.h"

#include "engine/scene/Fields.h"

void StackLayout::arrange()
{
    const int axis = m_horizontal ? 0 : 1;
    const std::vector<Node*> children = shownChildren();
    // Starting one gap below zero leaves gaps only between children: sizes 100 and 50 with spacing
    // 10 give 160.
    float length = children.empty() ? 0 : -m_spacing;
    for (const Node* child : children)
        length += child->size()[axis] + m_spacing;
    if (m_fit) {
        Vec2 size = node().size();
        size[axis] = length + m_padding.total()[axis];
        resize(size);
    }

    // Read after the resize, so the alignment works on the new rectangle.
    const Rect inner = innerRect();
    const float start = inner.min[axis] + (inner.size()[axis] - length) * m_align.fraction[axis];
    float travelled = 0;
    for (Node* child : children) {
        const Vec2 size = child->size();
        Vec2 centre = inner.min + (inner.size() - size) * m_align.fraction + size / 2.0f;
        const float along = travelled + size[axis] / 2;
        // Downwards, the first child takes the highest place: of that 160, the centres lie at 110
        // and 25.
        centre[axis] = start + (m_horizontal ? along : length - along);
        place(*child, centre);
        travelled += size[axis] + m_spacing;
    }
}

void StackLayout::declare(Fields& fields)
{
    Layout::declare(fields);
    fields.add("horizontal", m_horizontal);
    fields.add("fit", m_fit);
    fields.add("spacing", m_spacing);
    fields.add("align", m_align);
}
