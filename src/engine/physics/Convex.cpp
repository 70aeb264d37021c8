/*
 * Measures distances and overlaps between convex shapes, each a core of one to four points grown
 * by a radius. Box2D finds the gap between two cores, and the radii are added afterwards. While
 * the cores are apart, that gap gives the way out; once they meet it has no direction, so a set of
 * candidate directions is tried instead.
 */
#include "engine/physics/Convex.h"

#include <box2d/b2_distance.h>

namespace {

constexpr float coresTouch = 1e-4f; // closer than this, the way from one core to the other is only rounding noise

// The farthest the shape extends along a unit direction, measured from the world origin; the
// radius adds the same amount whichever way it faces.
float reachAlong(const Convex& shape, Vec2 direction)
{
    float reach = glm::dot(shape.points[0], direction);
    for (size_t i = 1; i < size_t(shape.count); ++i)
        reach = std::max(reach, glm::dot(shape.points[i], direction));
    return reach + shape.radius;
}

// For overlapping cores: the shortest way out is straight away from the middle or across one of the sides.
Push shortestWayOut(const Convex& shape, const Convex& obstacle)
{
    const Vec2 away = normalized(shape.centre() - obstacle.centre());
    // With both centres in one place there is no way apart, so straight down stands in as the
    // first candidate, to be replaced by any shorter push below.
    Push best = shape.pushAlong(away == Vec2(0) ? Vec2(0, -1) : away, obstacle);
    for (const Convex* sided : {&shape, &obstacle}) {
        for (int i = 0; i < sided->count; ++i) {
            // The index wraps round: a segment yields its one side in both directions, so both
            // normals get tried, and a single point yields a zero side, which is skipped.
            const Vec2 side = normalized(sided->points[size_t((i + 1) % sided->count)] - sided->points[size_t(i)]);
            if (side == Vec2(0))
                continue;
            const Push push = shape.pushAlong({side.y, -side.x}, obstacle);
            if (push.depth < best.depth)
                best = push;
        }
    }
    return best;
}

} // namespace

Convex Convex::box(const Rect& rect, const Affine& transform)
{
    // The corners go round in order; shortestWayOut takes neighbours as sides, and rounded takes
    // points 1 and 3 as the neighbours of point 0.
    return {{transform.point(rect.min), transform.point({rect.max.x, rect.min.y}), transform.point(rect.max),
             transform.point({rect.min.x, rect.max.y})},
            4};
}

Vec2 Convex::centre() const
{
    return std::accumulate(points.begin(), points.begin() + count, Vec2(0)) / float(count);
}

Rect Convex::bounds() const
{
    Rect rect{points[0], points[0]};
    for (size_t i = 1; i < size_t(count); ++i)
        rect = {glm::min(rect.min, points[i]), glm::max(rect.max, points[i])};
    return {rect.min - radius, rect.max + radius};
}

Convex Convex::moved(Vec2 by) const
{
    Convex result = *this;
    for (Vec2& point : result.points)
        point += by;
    return result;
}

Convex Convex::rounded(float cornerRadius) const
{
    if (count != 4)
        return *this;
    const Vec2 width = points[1] - points[0], height = points[3] - points[0];
    const float inset = std::min({cornerRadius, glm::length(width) / 2, glm::length(height) / 2});
    const Vec2 x = normalized(width) * inset, y = normalized(height) * inset;
    return {{points[0] + x + y, points[1] - x + y, points[2] - x - y, points[3] + x - y}, 4, radius + inset};
}

Vec2 Convex::gapTo(const Convex& other) const
{
    // Measured near the origin, where floats are finest.
    const auto describe = [origin = points[0]](const Convex& shape, b2Vec2* corners, b2DistanceProxy& proxy) {
        for (size_t i = 0; i < size_t(shape.count); ++i)
            corners[i].Set(shape.points[i].x - origin.x, shape.points[i].y - origin.y);
        proxy.Set(corners, shape.count, 0);
    };
    // The proxies point into these arrays instead of copying them, so both must live until
    // b2Distance is done. Both use the same origin, so the gap is unaffected by the shift.
    b2Vec2 fromPoints[4], toPoints[4];
    b2DistanceInput input;
    describe(*this, fromPoints, input.proxyA);
    describe(other, toPoints, input.proxyB);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;

    // A zeroed cache tells Box2D to start afresh, with no earlier result to build on.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {output.pointB.x - output.pointA.x, output.pointB.y - output.pointA.y};
}

bool Convex::touches(const Convex& other) const
{
    return glm::length(gapTo(other)) <= radius + other.radius + coresTouch;
}

Push Convex::pushOutOf(const Convex& obstacle) const
{
    // Measured from the obstacle to this shape, so the direction points the way this shape has to
    // go.
    const Vec2 gap = obstacle.gapTo(*this);
    const float distance = glm::length(gap);
    if (distance < coresTouch)
        return shortestWayOut(*this, obstacle);
    // Two circles of radius 0.5 whose centres are 0.8 apart give a depth of 0.2; shapes farther
    // apart than their radii give 0.
    return {gap / distance, std::max(radius + obstacle.radius - distance, 0.0f)};
}

Push Convex::pushAlong(Vec2 direction, const Convex& obstacle) const
{
    // A circle of radius 0.5 at x 0.3, pushed right out of a box that ends at x 1: the reaches are
    // 1 and 0.2, so it moves 1.2 and its left edge lands on 1.
    return {direction, std::max(reachAlong(obstacle, direction) + reachAlong(*this, -direction), 0.0f)};
}
