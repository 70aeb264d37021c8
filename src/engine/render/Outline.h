// Convex outlines, as corners in order.
#pragma once

#include "base/Math.h"

#include <span>
#include <vector>

// Anticlockwise. The radius is held to what the rectangle allows, and any radius above 0 gives the same count of
// corners.
std::vector<Vec2> roundedOutline(const Rect& rect, float radius);

// The points on one side of a line.
struct HalfPlane {
    Vec2 normal{0};
    float offset = 0;

    float depth(Vec2 point) const { return glm::dot(normal, point) - offset; } // negative outside
};

// Adds the half planes whose overlap is the outline, once transformed. It may wind either way.
void addHalfPlanes(std::span<const Vec2> corners, const Affine& transform, std::vector<HalfPlane>& planes);
