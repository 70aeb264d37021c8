/*
 * Caches a collider's world bounds and carrying body, and works them out again only when asked
 * after a change. Moves and new offsets just mark the cache stale and queue the collider, for
 * PhysicsWorld to bring its tree up to date later.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

Collider::Collider() : m_serial(PhysicsWorld::get().nextSerial()) {}

void Collider::declare(Fields& fields)
{
    fields.add("offset", m_offset);
    fields.add("trigger", m_trigger);
    fields.add("feels", m_feels);
    fields.add("ignores", m_ignores);
}

bool Collider::feels(const std::string& tag) const
{
    return (m_feels.empty() || std::ranges::count(m_feels, tag) > 0) && std::ranges::count(m_ignores, tag) == 0;
}

void Collider::onEnabled()
{
    PhysicsWorld::get().noteChange(*this);
}

void Collider::onDisabled()
{
    PhysicsWorld::get().remove(*this);
}

void Collider::setOffset(Vec2 offset)
{
    m_offset = offset;
    reshape();
}

void Collider::reshape()
{
    m_stale = true;
    // A hidden one only goes stale here; onEnabled queues it when it returns.
    if (isActive())
        PhysicsWorld::get().noteChange(*this);
}

void Collider::refresh()
{
    // Reading the flag also clears it, so repeated calls cost nothing until the next reshape.
    if (!std::exchange(m_stale, false))
        return;
    m_bounds = place(node().world() * Affine{.origin = m_offset});
    m_body = PhysicsWorld::get().carrierOf(node());
}

Rect Collider::bounds()
{
    refresh();
    return m_bounds;
}

bool Collider::touches(const Convex& shape)
{
    // The bounds go first: they are the cheaper test, and asking for them refreshes the shape that
    // overlaps reads.
    return bounds().overlaps(shape.bounds()) && overlaps(shape);
}

Body* Collider::body()
{
    refresh();
    return m_body.get();
}
