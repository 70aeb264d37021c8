/*
 * Reads and sets alpha alike on an OpacityGroup or a Drawable; holderOn chooses which of a node's
 * two it is, preferring the group.
 */
#include "engine/tween/Opacity.h"

#include "engine/render/Drawable.h"
#include "engine/ui/OpacityGroup.h"

Object* opacity::holderOn(Node& node)
{
    if (auto* group = node.tryGet<OpacityGroup>())
        return group;
    return node.tryGet<Drawable>();
}

bool opacity::isHolder(const Object& object)
{
    return dynamic_cast<const OpacityGroup*>(&object) || dynamic_cast<const Drawable*>(&object);
}

float opacity::of(const Object& holder)
{
    const auto* group = dynamic_cast<const OpacityGroup*>(&holder);
    // What is not a group must be a Drawable, which isHolder can tell beforehand; static_cast does
    // not check.
    return group ? group->alpha() : static_cast<const Drawable&>(holder).alpha();
}

void opacity::set(Object& holder, float alpha)
{
    if (auto* group = dynamic_cast<OpacityGroup*>(&holder))
        group->setAlpha(alpha);
    else
        static_cast<Drawable&>(holder).setAlpha(alpha);
}
