// A value from 0 to 1 that a finger drags along the node's rectangle. It also serves as a gauge that code sets.
#pragma once

#include "engine/ui/Control.h"

class Image;

class Slider : public Control {
public:
    Slider() : Control(Feedback::None) {}

    Action onChange, onRelease; // with the value; only a finger calls them

    float value() const { return m_value; }
    void setValue(float value);                             // clamped; what is not a number becomes 0
    void step(float amount) { setValue(m_value + amount); } // for buttons beside it; like code, it calls no handler
    Image* fillImage() const;

    bool takes(Gesture gesture) const override { return gesture != Gesture::Wheel && isInteractable(); }
    bool isHit(Vec2 localPoint) const override { return isInteractable() && Control::isHit(localPoint); }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void declare(Fields& fields) override;

protected:
    void onCreated() override { setValue(m_value); }

private:
    float m_value = 0;
    bool m_vertical = false;
    Ref<Image> m_fill;
    Ref<Node> m_handle;
};
