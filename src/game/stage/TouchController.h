// Follows the first finger for the stage: whether it is down, where in the world, and whether the UI has it.
// While a tank is being decorated, it also picks up and drags the decorations.
#pragma once

#include "engine/scene/Component.h"

class Camera;

class TouchController : public Component {
public:
    enum class TouchState { Ready = -1, Down, Up, Drag, Stop };

    Ref<Camera> m_Camera;
    TouchState m_State = TouchState::Stop;
    Vec2 m_TouchPosition{0}; // in the world
    Ref<Node> m_Hit2dObject; // the decoration that the finger holds
    bool m_TouchGUI = false;

    void StartTouchCheck() { m_State = TouchState::Ready; }
    void StopTouchCheck() { m_State = TouchState::Stop; }
    void StartDrag() { m_State = TouchState::Drag; }
    void UpdateTouchState();

    void declare(Fields& fields) override;

private:
    bool isHeld() const { return m_State == TouchState::Down || m_State == TouchState::Drag; }
    void readPhase();
    void handleDecorations();
};
