/*
 * The parts of the vector and transform arithmetic that have special cases: lengths near zero,
 * unrotated transforms and transforms that cannot be undone.
 */
#include "base/Math.h"

#include <cmath>

Vec2 moveTowards(Vec2 from, Vec2 to, float step)
{
    const float distance = glm::distance(from, to);
    // The test for zero matters when `step` is negative, since the division would otherwise have
    // no direction to work with.
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

Vec2 normalized(Vec2 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale)
{
    // Without rotation the off-axis parts are exactly zero and no sine or cosine is needed.
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(toRadians(degrees)), sin = std::sin(toRadians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::bounds(const Rect& rect) const
{
    // Absolute axes give the extent of the turned rectangle: a quarter turn makes a box of 4 x 2
    // into one of 2 x 4, about the moved centre.
    const Vec2 size = rect.size();
    return Rect::around(point(rect.centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Affine Affine::inverse() const
{
    const float d = determinant();
    if (d == 0)
        return {Vec2(0), Vec2(0), Vec2(0)};
    // The origin is still zero here. It is set next because it must pass through the axes just
    // inverted.
    Affine result{Vec2(y.y, -x.y) / d, Vec2(-y.x, x.x) / d};
    result.origin = -result.direction(origin);
    return result;
}
