// A way through some points, straight or curved, to be travelled at an even pace.
#pragma once

#include "engine/tween/Tween.h"

class Route {
public:
    Route(Vec2 start, const TweenPath& path);

    // `fraction` is of the whole length. The heading is zero on a way of no length.
    Vec2 pointAt(float fraction) const;
    Vec2 headingAt(float fraction) const;

private:
    void addPoint(Vec2 point);
    size_t legAt(float distance) const;

    std::vector<Vec2> m_points;
    std::vector<float> m_distances; // from the start to each point
};
