/*
 * Supplies the box shape, centred on the origin of the transform it is given; a new size only
 * marks the cached shape stale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Fields.h"

void BoxCollider::declare(Fields& fields)
{
    Collider::declare(fields);
    fields.add("box", m_size);
}

void BoxCollider::setSize(Vec2 size)
{
    m_size = size;
    reshape();
}

Convex BoxCollider::shapeIn(const Affine& toWorld) const
{
    return Convex::box(Rect::around(Vec2(0), m_size), toWorld);
}
