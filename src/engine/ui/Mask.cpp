/*
 * Adds the node's rounded rectangle, carried into the space being drawn, to the clip. The new
 * shape holds the previous one, so nested masks cut together.
 */
#include "engine/ui/Mask.h"

#include "engine/render/Outline.h"
#include "engine/scene/Fields.h"

void Mask::apply(DrawState& state) const
{
    std::vector<Vec2> corners = roundedOutline(node().rect(), m_radius);
    const Affine place = state.nudge * node().world();
    for (Vec2& corner : corners)
        corner = place.point(corner);
    state.clip = std::make_shared<ClipShape>(ClipShape{std::move(corners), state.clip});
}

void Mask::declare(Fields& fields)
{
    fields.add("radius", m_radius);
}
