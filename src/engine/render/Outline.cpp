/*
 * Builds outlines as lists of corners and turns them into half planes, so that testing or clipping
 * against a convex shape becomes a sign check for each plane.
 */
#include "engine/render/Outline.h"

std::vector<Vec2> roundedOutline(const Rect& rect, float radius)
{
    if (radius <= 0)
        return {rect.max, {rect.min.x, rect.max.y}, rect.min, {rect.max.x, rect.min.y}};
    constexpr int segments = 10;
    // An inverted rectangle ends up with radius 0 here, but still gets all its points.
    radius = std::max(0.0f, std::min({radius, rect.size().x / 2, rect.size().y / 2}));
    std::vector<Vec2> corners;
    float degrees = 0;
    // With no radius the recursion returns the four corners from max onwards, the order in which
    // the arcs start at 0, 90, 180 and 270 degrees; 11 points each make 44.
    for (Vec2 centre : roundedOutline({rect.min + radius, rect.max - radius}, 0)) {
        for (int i = 0; i <= segments; ++i) {
            const float angle = toRadians(degrees + 90.0f * float(i) / segments);
            corners.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        degrees += 90;
    }
    return corners;
}

void addHalfPlanes(std::span<const Vec2> corners, const Affine& transform, std::vector<HalfPlane>& planes)
{
    Vec2 middle(0);
    for (Vec2 corner : corners)
        middle += corner / float(corners.size());
    float reach = 0;
    for (Vec2 corner : corners)
        reach = std::max(reach, glm::length(transform.direction(corner - middle)));
    middle = transform.point(middle);

    const size_t before = planes.size();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = transform.point(corners[i]), to = transform.point(corners[(i + 1) % corners.size()]);
        const float length = glm::distance(from, to);
        if (length <= reach * 1e-3f) // too short to have a direction
            continue;
        Vec2 normal = Vec2(from.y - to.y, to.x - from.x) / length;
        // The middle lies inside, so a normal that faces away from it is turned, whatever the
        // winding or a mirroring transform.
        if (glm::dot(normal, middle - from) < 0)
            normal = -normal;
        planes.push_back({normal, glm::dot(normal, from)});
    }
    if (planes.size() < before + 3)
        planes.push_back({Vec2(0), 1}); // it has no area, so nothing is inside
}
