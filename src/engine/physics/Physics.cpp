/*
 * Answers overlap questions in two stages: PhysicsWorld offers the colliders whose bounds meet the
 * query's, then an exact shape test decides. The list queries gather each hit and sort at the end,
 * while the yes-or-no queries stop at the first hit.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace physics {

namespace {

std::vector<Collider*> collect(const Rect& rect, const std::function<bool(Collider&)>& isWanted)
{
    std::vector<Collider*> hits;
    PhysicsWorld::get().anyNear(rect, [&](Collider& collider) {
        if (isWanted(collider))
            hits.push_back(&collider);
        // Returning true would end the search at the first hit.
        return false;
    });
    // The tree visits in an order that depends on its layout, so sorting is what makes results
    // repeatable.
    PhysicsWorld::sortByAge(hits);
    return hits;
}

} // namespace

std::vector<Collider*> overlap(const Convex& shape)
{
    return collect(shape.bounds(), [&](Collider& collider) { return collider.touches(shape); });
}

std::vector<Collider*> overlapPoint(Vec2 point)
{
    // A circle without radius is a single point, so it shares the path of the other queries.
    return overlapCircle(point, 0);
}

std::vector<Collider*> overlapCircle(Vec2 centre, float radius)
{
    return overlap(Convex::circle(centre, radius));
}

std::vector<Collider*> overlapRect(const Rect& rect)
{
    return overlap(Convex::box(rect));
}

std::vector<Collider*> activeColliders()
{
    // A rectangle this large meets the bounds of everything in the tree, so no shape test is
    // needed. Colliders with infinite or NaN bounds are not in the tree and so not in the list.
    constexpr float far = std::numeric_limits<float>::max();
    return collect({Vec2(-far), Vec2(far)}, [](Collider&) { return true; });
}

bool touchesTag(Vec2 centre, float radius, std::string_view tag)
{
    const Convex shape = Convex::circle(centre, radius);
    // The tag is compared first, which spares the shape test for colliders of other tags.
    return PhysicsWorld::get().anyNear(
        shape.bounds(), [&](Collider& collider) { return collider.tag() == tag && collider.touches(shape); });
}

bool isBlocked(Vec2 centre, float radius)
{
    return isBlocked(Convex::circle(centre, radius));
}

bool isBlocked(const Convex& shape)
{
    return PhysicsWorld::get().anyNear(
        shape.bounds(), [&](Collider& collider) { return collider.blocks() && collider.touches(shape); });
}

} // namespace physics
