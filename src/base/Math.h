// Vectors, rectangles, colours and the 2D transform. Angles are degrees, anticlockwise; y is up.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <numbers>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3; // only for stored data; the world is flat

constexpr float toRadians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float toDegrees(float radians)
{
    return radians * 180 / std::numbers::pi_v<float>;
}
constexpr float clamp01(float value)
{
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// Steps from `from` towards `to` by at most `step`, without overshooting.
Vec2 moveTowards(Vec2 from, Vec2 to, float step);
// The unit vector, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);

struct Rect {
    Vec2 min{0}, max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const
    {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color hex(uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color white(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color black(float alpha = 1) { return {0, 0, 0, alpha}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// Where the x axis, the y axis and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine from(Vec2 position, float degrees, Vec2 scale);
    Vec2 direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 point(Vec2 p) const { return origin + direction(p); }
    Rect bounds(const Rect& rect) const;
    float determinant() const { return x.x * y.y - x.y * y.x; }
    Affine operator*(const Affine& inner) const
    {
        return {direction(inner.x), direction(inner.y), point(inner.origin)};
    }
    Affine inverse() const; // a collapsed transform maps everything to zero
};
