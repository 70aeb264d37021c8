/*
 * Keeps a Box2D tree of collider bounds in step with the scene and runs the bodies in the physics
 * phase. Changes are only queued when they happen; applyChanges works through the queue before a
 * query or a step reads the tree, so many moves of one collider between two queries cost one
 * update. The same pass keeps the list of colliders that belong to bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Body.h"

#include <box2d/b2_dynamic_tree.h>

namespace {

b2AABB toBox(const Rect& rect)
{
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

bool isFinite(const Rect& rect)
{
    // The size gives away bad corners too: infinity minus infinity is NaN, so a box lying wholly
    // at infinity is caught.
    return std::isfinite(rect.size().x) && std::isfinite(rect.size().y);
}

} // namespace

PhysicsWorld::PhysicsWorld() : m_tree(std::make_unique<b2DynamicTree>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::noteChange(Collider& collider)
{
    // The flag keeps a collider from being queued twice, however often it changes before the next
    // applyChanges.
    if (!std::exchange(collider.m_queued, true))
        m_changed.emplace_back(collider);
}

// Both steps do nothing for a collider that was not entered. One that is still queued may stay so,
// as applyChanges skips the inactive and the destroyed.
void PhysicsWorld::remove(Collider& collider)
{
    if (collider.m_proxy != Collider::noProxy)
        m_tree->DestroyProxy(std::exchange(collider.m_proxy, Collider::noProxy));
    std::erase(m_carried, &collider);
}

void PhysicsWorld::add(Body& body)
{
    m_bodies.emplace_back(body);
}

void PhysicsWorld::applyChanges()
{
    for (const Ref<Collider>& changed : m_changed) {
        Collider* collider = changed.get();
        if (!collider)
            continue;
        // Cleared even for an inactive collider; otherwise noteChange would take it for queued and
        // ignore it once it is enabled again.
        collider->m_queued = false;
        if (!collider->isActive())
            continue;
        // This also refreshes m_body, which the carried list below relies on.
        const Rect bounds = collider->bounds();
        if (!isFinite(bounds)) { // it would corrupt the tree
            remove(*collider);
            continue;
        }
        if (collider->m_proxy == Collider::noProxy)
            collider->m_proxy = m_tree->CreateProxy(toBox(bounds), collider);
        else
            m_tree->MoveProxy(collider->m_proxy, toBox(bounds), {0, 0});
        if (!collider->m_body)
            std::erase(m_carried, collider);
        else if (std::ranges::count(m_carried, collider) == 0)
            m_carried.push_back(collider);
    }
    m_changed.clear();
}

// Finds the innermost body around the node: a body replaces the best so far only if its node lies
// inside that one's. With a body on a ship and another on its turret, a collider below the turret
// belongs to the turret.
Body* PhysicsWorld::carrierOf(const Node& node) const
{
    Body* nearest = nullptr;
    for (const Ref<Body>& body : m_bodies) {
        if (body && node.isInside(body->node()) && (!nearest || body->node().isInside(nearest->node())))
            nearest = body.get();
    }
    return nearest;
}

std::vector<Collider*> PhysicsWorld::collidersOf(const Body& body)
{
    applyChanges();
    std::vector<Collider*> result;
    // Triggers are included; colliders that are not a single Convex are left out.
    std::ranges::copy_if(m_carried, std::back_inserter(result),
                         [&](const Collider* collider) { return collider->m_body == &body && collider->convex(); });
    return result;
}

bool PhysicsWorld::anyNear(const Rect& rect, const std::function<bool(Collider&)>& visit)
{
    struct Search {
        const b2DynamicTree& tree;
        const Rect& rect;
        const std::function<bool(Collider&)>& visit;
        bool found = false;

        bool QueryCallback(int proxy)
        {
            auto& collider = *static_cast<Collider*>(tree.GetUserData(proxy));
            // The tree pads its boxes so that small moves need no rebuild, so the exact bounds are
            // checked again before the visit.
            found = collider.m_bounds.overlaps(rect) && visit(collider);
            // Box2D goes on while the callback returns true, the reverse of what visit returns.
            return !found;
        }
    };
    applyChanges();
    Search search{*m_tree, rect, visit};
    m_tree->Query(&search, toBox(rect));
    return search.found;
}

void PhysicsWorld::sortByAge(std::vector<Collider*>& colliders)
{
    std::ranges::sort(colliders, {}, &Collider::m_serial);
}

void PhysicsWorld::step(Phase phase)
{
    if (phase != Phase::Physics)
        return;
    applyChanges();
    std::erase_if(m_bodies, [](const Ref<Body>& body) { return !body; });
    // A copy, because event handlers may create bodies while the loop runs; those join in the next
    // step. The Refs let the loop pass over bodies destroyed on the way.
    const std::vector<Ref<Body>> bodies = m_bodies;
    // Every body moves before any reports, so touches are judged by where all of them ended up and
    // not by their order in the list.
    for (const auto work : {&Body::move, &Body::reportTouches}) {
        for (const Ref<Body>& body : bodies) {
            if (body)
                Engine::guard("physics", body.get(), [&] { (body.get()->*work)(); });
        }
    }
}
