/*
 * State is folded down the tree: of() recurses to the root first, then each node on the way back
 * applies its enabled DrawScope components to a copy of what its parent passed down.
 */
#include "engine/render/DrawState.h"

#include "engine/render/Outline.h"
#include "engine/scene/Component.h"

bool ClipShape::contains(Vec2 point) const
{
    std::vector<HalfPlane> planes;
    for (const ClipShape* shape = this; shape; shape = shape->outer.get())
        addHalfPlanes(shape->corners, {}, planes);
    // A point on an edge counts as inside, and each of the nested clips must hold it.
    return std::ranges::all_of(planes, [&](const HalfPlane& plane) { return plane.depth(point) >= 0; });
}

DrawState DrawState::of(const Node& node)
{
    return (node.parent() ? of(*node.parent()) : DrawState()).entering(node);
}

DrawState DrawState::entering(const Node& child) const
{
    DrawState state = *this;
    for (const Component* component : child.components()) {
        if (const auto* scope = dynamic_cast<const DrawScope*>(component); scope && component->isEnabled())
            scope->apply(state);
    }
    return state;
}
