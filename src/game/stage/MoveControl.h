// Turns the finger into the player's movement, in one of three ways: by the floating stick (which is what the game
// uses), by walking to where it touched, or by a drift that one tap starts and the next stops.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class JoystickController;
class PlayerControl;

class MoveControl : public Component {
public:
    Ref<JoystickController> m_Joystick;
    Vec2 m_MovePosition{0}; // the stick's direction, or the point that the player makes for
    bool m_IsMove = false;  // a finger is steering
    bool m_IsPause = false; // the stick moves nobody

    void ScreenTouchDown(PlayerControl& player, Vec2 worldPoint);
    void ScreenTouchDrag();
    void ScreenTouchUp(PlayerControl& player); // also how a script stops the player
    void ScreenTouchPause(PlayerControl& player);
    void MoveUpdate(PlayerControl& player);

    void declare(Fields& fields) override;

private:
    void steerByStick(PlayerControl& player);
    void walkToMarker(PlayerControl& player);
    void drift(PlayerControl& player);
    void face(PlayerControl& player, Vec2 movement);
    void halt(PlayerControl& player);

    Template m_TouchMarker;
    Ref<Node> m_TempMarker;
    Vec2 m_MoveDistance{0};
    bool m_MoveAnimationInterval = false; // the facing has only just been chosen
};
