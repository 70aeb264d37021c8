/*
 * Writes a group's sort settings into a DrawState.
 */
#include "engine/render/SortGroup.h"

#include "engine/scene/Fields.h"

void SortGroup::apply(DrawState& state) const
{
    // The first group applied fixes the root and y; later ones change only layer and order.
    if (!state.sortRoot) {
        state.sortRoot = &node();
        state.sortY = node().position().y + m_sortOffset;
    }
    if (m_sortLayer)
        state.layer = m_sortLayer;
    state.order += m_order;
}

void SortGroup::declare(Fields& fields)
{
    fields.add("sortLayer", m_sortLayer);
    fields.add("order", m_order);
    fields.add("sortOffset", m_sortOffset);
}
