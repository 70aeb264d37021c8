// The two interfaces that a component mixes in to take part in touch: one to be hit, one to be told.
#pragma once

#include "base/Math.h"

class Node;

struct PointerEvent {
    Vec2 screen{0};                           // pixels from the bottom left
    Vec2 position{0}, delta{0}, pressedAt{0}; // stage units from the centre
    float wheel = 0;                          // notches, positive away from the player

    Vec2 in(const Node& node) const; // the position in a widget's own space
};

class HitTarget {
public:
    virtual bool isHit(Vec2 localPoint) const = 0;

protected:
    ~HitTarget() = default;
};

// A gesture goes to the nearest node, from the front-most hit upwards, that has a handler which takes it.
class PointerHandler {
public:
    enum class Gesture { Press, Drag, Wheel };
    virtual bool takes(Gesture gesture) const { return gesture == Gesture::Press; }

    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {} // also when a drag elsewhere takes over, or the touch is cancelled
    virtual void onPointerClick(const PointerEvent&) {} // after the up, if the finger is still on it
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {} // every step of a drag, moved or not
    virtual void onDragEnd(const PointerEvent&) {}
    virtual void onWheel(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};
