// A window on a larger child, moved by dragging or the wheel, with inertia and springy ends. Add a Mask to cut it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class ScrollView : public Component, public HitTarget, public PointerHandler {
public:
    Node& content() const { return *m_content; }
    // 1 at the top and 0 at the bottom; for a horizontal one, 0 at the left and 1 at the right.
    float normalizedPosition() const;
    void setNormalizedPosition(float position);
    void scrollToStart() { scrollTo(0); }
    void reveal(const Node& inside); // scrolls just far enough
    float offset() const;            // how far it is scrolled from the start
    float range() const;
    bool isMoving() const;

    bool isHit(Vec2 localPoint) const override { return node().rect().contains(localPoint); }
    bool takes(Gesture) const override { return true; }
    void onPointerDown(const PointerEvent&) override { m_velocity = 0; }
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override { m_dragging = false; }
    void onWheel(const PointerEvent& event) override;
    void declare(Fields& fields) override;

protected:
    void onUpdate() override;
    void onDisabled() override;

private:
    float along(Vec2 vector) const { return m_horizontal ? -vector.x : vector.y; }
    float overshoot() const;
    void setOffset(float offset);
    void scrollTo(float offset);
    void placeThumb();

    Ref<Node> m_content, m_thumb;
    bool m_horizontal = false, m_dragging = false;
    float m_velocity = 0, m_grip = 0, m_wheelTravel = 0;
};
