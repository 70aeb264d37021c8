// Slides a panel up and down under the finger, with a glide, and springs it back between MIN_Y and MAX_Y.
// Its own node must take hits. Unlike a ScrollView it needs no layout: the range is given, not measured.
#pragma once

#include "engine/scene/Component.h"

struct MouseEvent;

class Scroll : public Component {
public:
    void declare(Fields& fields) override;

private:
    enum class Finger { Idle, Pressed, Dragging };

    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;

    void OnTouchBegin(const MouseEvent& event);
    void OnTouchMove(const MouseEvent& event);
    void coast();
    float y() const { return targetObj->localPosition().y; }
    bool moveTo(float y); // false if the outer limit stopped it

    Ref<Node> targetObj;
    float MIN_Y = 0, MAX_Y = 0, OUTER_Y = 0;
    Finger m_finger = Finger::Idle;
    float click_Y = 0, loopMovementY = 0;
    std::optional<float> m_springTarget;
};
