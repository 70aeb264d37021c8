// A point, segment or quadrilateral grown by a radius, in world space: every simple collider and query is one.
#pragma once

#include "base/Math.h"

#include <array>

// How far, and which way, a shape must move to be clear of another. No depth means that it is clear.
struct Push {
    Vec2 direction{0};
    float depth = 0;
};

struct Convex {
    std::array<Vec2, 4> points{};
    int count = 1;
    float radius = 0;

    static Convex circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
    static Convex segment(Vec2 a, Vec2 b, float radius = 0) { return {{a, b}, 2, radius}; }
    static Convex box(const Rect& rect, const Affine& transform = {});

    Vec2 centre() const;
    Rect bounds() const;
    Convex moved(Vec2 by) const;
    Convex rounded(float cornerRadius) const; // a box of the same size with round corners; others stay as they are

    Vec2 gapTo(const Convex& other) const; // between the nearest points, radii aside; zero where they overlap
    bool touches(const Convex& other) const;
    Push pushOutOf(const Convex& obstacle) const;
    Push pushAlong(Vec2 direction, const Convex& obstacle) const;
};
