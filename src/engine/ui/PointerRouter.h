// Turns the first finger into presses, clicks and drags for the handlers under it.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

struct Touch;

class PointerRouter {
public:
    void route(const Touch& touch);
    static void turnWheel(Vec2 screenPoint, float notches);
    static Node* receiver(Vec2 screenPoint, PointerHandler::Gesture gesture);

private:
    void begin();
    void move();
    void end(bool cancelled);

    std::optional<int> m_finger;
    Ref<Node> m_pressed, m_dragged;
    bool m_dragging = false;
    PointerEvent m_event;
};
