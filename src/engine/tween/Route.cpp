/*
 * Turns a start and a list of knots into a polyline with the running length at each point, so that
 * a fraction of the whole length can be looked up as a point or a heading. The constructor does
 * all the measuring through addPoint; the lookups only search the lengths with legAt.
 */
#include "engine/tween/Route.h"

#include <algorithm>

namespace {

constexpr int chordsPerCurve = 16;

Vec2 catmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t)
{
    const Vec2 leaving = (to - before) / 2.0f, arriving = (after - from) / 2.0f, chord = to - from;
    return from
        + t * (leaving + t * (3.0f * chord - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * chord)));
}

} // namespace

Route::Route(Vec2 start, const TweenPath& path) : m_points{start}, m_distances{0}
{
    std::vector<Vec2> knots{start};
    knots.insert(knots.end(), path.points.begin(), path.points.end());
    const size_t last = knots.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        // At either end of the way the end knot stands in for its missing neighbour.
        const Vec2 before = knots[i == 0 ? 0 : i - 1], after = knots[std::min(i + 2, last)];
        for (int chord = 1; path.type == PathType::CatmullRom && chord < chordsPerCurve; ++chord)
            addPoint(catmullRom(before, knots[i], knots[i + 1], after, float(chord) / chordsPerCurve));
        addPoint(knots[i + 1]);
    }
}

void Route::addPoint(Vec2 point)
{
    const float distance = m_distances.back() + glm::distance(m_points.back(), point);
    // Lengths must strictly increase, or pointAt would divide by zero on a leg of no length.
    if (distance == m_distances.back()) {
        m_points.back() = point;
        return;
    }
    m_points.push_back(point);
    m_distances.push_back(distance);
}

size_t Route::legAt(float distance) const
{
    // Leaving out the first and last length keeps the answer on a real leg: with lengths 0, 10,
    // 30, a distance of 10 or of 30 gives leg 1. Needs at least two points.
    const auto next = std::upper_bound(m_distances.begin() + 1, m_distances.end() - 1, distance);
    return size_t(next - m_distances.begin()) - 1;
}

Vec2 Route::pointAt(float fraction) const
{
    if (fraction == 1 || m_points.size() == 1)
        return m_points.back();
    const float distance = fraction * m_distances.back();
    const size_t leg = legAt(distance);
    const float along = (distance - m_distances[leg]) / (m_distances[leg + 1] - m_distances[leg]);
    return glm::mix(m_points[leg], m_points[leg + 1], along);
}

Vec2 Route::headingAt(float fraction) const
{
    if (m_points.size() == 1)
        return Vec2(0);
    const size_t leg = legAt(fraction * m_distances.back());
    return m_points[leg + 1] - m_points[leg];
}
