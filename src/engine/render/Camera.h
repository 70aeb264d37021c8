// An orthographic view of the world, centred on its node: it follows by being a child of what it follows.
// Of the active cameras, the one with the highest priority draws; of equals, the one enabled first.
#pragma once

#include "engine/scene/Component.h"

class Camera : public Component {
public:
    static Camera* main(); // null if none is active

    float halfHeight() const { return m_halfHeight; } // world units
    void setHalfHeight(float halfHeight) { m_halfHeight = halfHeight; }
    Color tint() const { return m_tint; } // multiplies everything in the world
    void setTint(Color tint) { m_tint = tint; }
    Color background() const { return m_background; }
    void setBackground(Color background) { m_background = background; }

    Affine view() const; // from the world to the screen
    Rect visibleRect() const;
    Vec2 worldToScreen(Vec2 point) const { return view().point(point); }
    Vec2 screenToWorld(Vec2 point) const { return view().inverse().point(point); }

    void declare(Fields& fields) override;

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    float m_halfHeight = 5.6f;
    Color m_tint, m_background = Color::hex(0x0F204A);
    int m_priority = 0; // a negative one never draws
};
