// The floating stick: a ring that appears under the finger and trails after it, and a knob that shows the direction.
// It measures in ring radii.
#pragma once

#include "engine/scene/Component.h"

class JoystickController : public Component {
public:
    static constexpr float radius = 78; // stage units

    Ref<Node> m_Base, m_Stick; // the ring and the knob
    Vec2 m_Value{0};           // at most 1 long, in hundredths

    void ScreenTouchDown();
    void ScreenTouchDrag();
    void ScreenTouchUp();

    void declare(Fields& fields) override;

private:
    Vec2 m_ring{0};
};
