/*
 * Supplies a circle as a single point with a radius.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/scene/Fields.h"

void CircleCollider::declare(Fields& fields)
{
    Collider::declare(fields);
    fields.add("radius", m_radius);
}

void CircleCollider::setRadius(float radius)
{
    m_radius = radius;
    reshape();
}

Convex CircleCollider::shapeIn(const Affine& toWorld) const
{
    // A Convex has one radius, so scales of 2 and 1 make a radius of 0.5 into 1 in both
    // directions.
    return Convex::circle(toWorld.origin, m_radius * std::max(glm::length(toWorld.x), glm::length(toWorld.y)));
}
