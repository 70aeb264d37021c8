/*
 * Builds a capsule as a segment along the longer side, as scaled by the node, grown by half the
 * shorter one.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Fields.h"

void CapsuleCollider::declare(Fields& fields)
{
    Collider::declare(fields);
    fields.add("box", m_size);
}

void CapsuleCollider::setSize(Vec2 size)
{
    m_size = size;
    reshape();
}

Convex CapsuleCollider::shapeIn(const Affine& toWorld) const
{
    Vec2 along = toWorld.x * m_size.x / 2.0f, across = toWorld.y * m_size.y / 2.0f;
    if (glm::length(along) < glm::length(across))
        std::swap(along, across);
    const float radius = glm::length(across);
    // At 0.6 by 1.4 unscaled, along is 0.7 and the radius 0.3, so the segment reaches 0.4 each
    // way.
    along -= normalized(along) * radius;
    return Convex::segment(toWorld.origin - along, toWorld.origin + along, radius);
}
