// A control that acts when a finger presses and lifts on it. It draws nothing itself.
#pragma once

#include "engine/ui/Control.h"

class Button : public Control {
public:
    Button() : Control(Feedback::Squash) {}

    Action onClick, onDown, onUp;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void declare(Fields& fields) override;
};
