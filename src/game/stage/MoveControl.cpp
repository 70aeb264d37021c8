/*
 * Moves the player's body by the control mode in the player data. The touch methods only record
 * what is wanted, in m_MovePosition, m_MoveDistance or a marker node, and MoveUpdate turns that
 * into velocity or steps. All three ways choose the facing through face, and halt is the common
 * way to a standstill. The mode is asked for afresh at each call.
 */
#include "game/stage/MoveControl.h"

#include "data/player/PlayerData.h"
#include "engine/physics/Body.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "game/Hubs.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/JoystickController.h"
#include "game/stage/PlayerControl.h"

using enum PlayerData::ControlMode;

namespace {

constexpr float stickSpeedFactor = 3;
constexpr float stickDeadZone = 0.01f;
constexpr float facingInterval = 0.1f;

PlayerData::ControlMode mode()
{
    return playerData().GetControl();
}

} // namespace

void MoveControl::declare(Fields& fields)
{
    FIELD(m_Joystick);
    FIELD(m_TouchMarker);
}

void MoveControl::ScreenTouchDown(PlayerControl& player, Vec2 worldPoint)
{
    if (mode() == Auto && m_IsMove) {
        m_MoveDistance = {0, 0};
        halt(player);
        return;
    }
    m_IsMove = true;
    if (mode() == Joystick) {
        m_Joystick->ScreenTouchDown();
    } else if (mode() == Auto) {
        // The offset is rounded down to tenths, so (1.27, -1.27) becomes (1.2, -1.3). It is kept
        // at its full length, and drift multiplies it by the move speed: a tap twice as far away
        // drifts about twice as fast.
        m_MoveDistance = glm::floor((worldPoint - player.feet()) * 10.0f) / 10.0f;
    } else {
        // At most one marker exists; a new touch replaces the old one and its goal.
        if (m_TempMarker)
            m_TempMarker->destroy();
        m_TempMarker = m_TouchMarker.instantiate();
        m_TempMarker->setPosition(m_MovePosition = worldPoint);
    }
}

void MoveControl::ScreenTouchDrag()
{
    if (mode() != Joystick)
        return;
    m_MovePosition = m_Joystick->m_Value;
    m_Joystick->ScreenTouchDrag();
}

void MoveControl::ScreenTouchUp(PlayerControl& player)
{
    if (mode() == Joystick) {
        m_MovePosition = {0, 0};
        m_Joystick->ScreenTouchUp();
        player.m_Chara->m_MoveState = CharaControl::MoveState::None;
    }
    ScreenTouchPause(player);
}

// In Auto mode nothing happens here, so a drift outlasts the touch that began it. In Touch mode
// only m_IsMove is cleared: walkToMarker goes by the marker and carries on.
void MoveControl::ScreenTouchPause(PlayerControl& player)
{
    if (mode() == Joystick)
        halt(player);
    else if (mode() == Touch)
        m_IsMove = false;
}

// On the boat the animation stops at once. On foot WaitAnimationEnd leaves the stop to the
// figure's check for the end of its walk animation.
void MoveControl::halt(PlayerControl& player)
{
    player.body().setVelocity({0, 0});
    if (player.m_Chara->m_IsBoat)
        player.MoveAnimationStop();
    else
        player.WaitAnimationEnd();
    m_IsMove = false;
}

void MoveControl::MoveUpdate(PlayerControl& player)
{
    const Vec2 tilt = glm::abs(m_MovePosition);
    if (mode() != Joystick || std::max(tilt.x, tilt.y) >= stickDeadZone)
        player.m_Chara->m_MoveState = CharaControl::MoveState::Wait; // on the move; a release sets None
    if (mode() == Joystick)
        steerByStick(player);
    else if (mode() == Touch)
        walkToMarker(player);
    else
        drift(player);
}

void MoveControl::steerByStick(PlayerControl& player)
{
    const Vec2 tilt = glm::abs(m_MovePosition);
    if (m_IsPause || std::max(tilt.x, tilt.y) < stickDeadZone) {
        player.body().setVelocity({0, 0});
        return;
    }
    // The tilt scales the speed, so a half tilt moves at half pace and a full one at three times
    // GetMoveSpeed.
    player.body().setVelocity(m_MovePosition * playerData().GetMoveSpeed() * stickSpeedFactor);
    face(player, m_MovePosition);
}

void MoveControl::walkToMarker(PlayerControl& player)
{
    if (!m_TempMarker)
        return;
    const Vec2 gap = m_MovePosition - player.feet();
    if (glm::dot(gap, gap) < 1e-10f) { // the walk ends only on the very point
        std::exchange(m_TempMarker, nullptr)->destroy();
        halt(player);
        return;
    }
    const float stride = playerData().GetMoveSpeed() * Time::delta;
    // Each axis is limited by itself. With a stride of 0.1, a gap of (3, 1) goes 0.1 along both
    // axes until the shorter one is closed, then straight on. A gap below the stride is taken
    // whole, which is what lets the walk reach the exact point.
    player.body().moveTo(player.node().position() + glm::clamp(gap, -stride, stride));
    face(player, gap);
}

void MoveControl::drift(PlayerControl& player)
{
    if (!m_IsMove)
        return;
    player.body().setVelocity(m_MoveDistance * playerData().GetMoveSpeed());
    face(player, m_MoveDistance);
}

// The facing is chosen only ten times a second, so that it does not flicker near a diagonal.
void MoveControl::face(PlayerControl& player, Vec2 movement)
{
    player.m_Pig->m_PauseMove = false;
    // The first call turns the figure at once and sets the flag; calls in the next 0.1 seconds
    // return here, until the timer clears it.
    if (std::exchange(m_MoveAnimationInterval, true))
        return;
    after(facingInterval, [this] { m_MoveAnimationInterval = false; });
    // Nobody glides: on a diagonal the figure walks on as it faces.
    player.MoveAnimationStart(CharaControl::facingOf(movement).value_or(player.m_Chara->m_Direction));
}
