// The size of the display, and how the 640 x 1120 stage lies on it: taller screens keep the width, wider ones the
// height. Screen points are pixels from the bottom left; stage points are stage units from the centre.
#pragma once

#include "engine/scene/Engine.h"

class Screen : public System {
public:
    static constexpr float designWidth = 640, designHeight = 1120;

    static Screen& get() { return Engine::system<Screen>(); }

    void resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    Vec2 size() const { return Vec2(m_width, m_height); }

    float stageScale() const; // pixels to a stage unit
    Vec2 stageSize() const { return size() / stageScale(); }
    // A widget's Node::position() is a stage point.
    Vec2 toStage(Vec2 screenPoint) const { return (screenPoint - size() / 2.0f) / stageScale(); }
    Vec2 fromStage(Vec2 stagePoint) const { return stagePoint * stageScale() + size() / 2.0f; }

private:
    int m_width = int(designWidth), m_height = int(designHeight);
};
