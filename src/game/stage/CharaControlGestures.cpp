/*
 * Plays scripted walks and gestures as routines that spread over frames. Walks set m_MovePosition
 * and step the root towards it; jumps and shakes are chains of timed walks that do not turn and
 * that come back to the spot read at the start. Since m_MovePosition is shared, two walks must not
 * run on one figure together. Rolls step through the facings, on foot or in the boat.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SortGroup.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/stage/CharaControl.h"
#include "shell/SoundManager.h"

using enum CharaControl::MoveState;

namespace {

constexpr CharaControl::MoveState roundFromDown[] = {Left, Up, Right, Down};
constexpr int airborneOrder = 200;

} // namespace

Routine CharaControl::NPCSelectMove(Vec2 target, float time, bool turning)
{
    Vec2 position = root().position();
    m_MovePosition = target;
    // Each axis gets its own speed so that both arrive together: 3 across and 1 up in 2 s gives
    // 1.5 and 0.5. The lower bound on time turns a zero time into a single full step.
    const Vec2 speed = glm::abs(target - position) / std::max(time, Time::delta);
    for (int stepsLeft = Time::stepsIn(time);; --stepsLeft) {
        position = stepFrom(position, speed);
        if (turning)
            walkFacing(m_MovePosition - position);
        if (stepsLeft <= 0)
            break;
        co_await nextFrame();
    }
}

Routine CharaControl::NPCSelectMove(Vec2 target, Vec2 speed, bool turning)
{
    Vec2 position = root().position();
    m_MovePosition = target;
    for (;;) {
        position = stepFrom(position, speed);
        if (turning)
            walkFacing(m_MovePosition - position);
        if (hasArrived(position))
            break;
        co_await nextFrame();
    }
    // hasArrived accepts a gap of 0.01 on each axis, so the last bit is closed here.
    root().setPosition(m_MovePosition);
}

Routine CharaControl::CharaJump(float height, int count, float span)
{
    const Vec2 ground = root().position();
    Collider& collider = m_WalkAnime->node().get<Collider>();
    SortGroup& sorting = node().get<SortGroup>();
    collider.setEnabled(false);
    // The order is raised and lowered by the same amount rather than saved, so a change made
    // during the jump survives. The routine must run to its end to restore order and collider.
    sorting.setOrder(sorting.order() + airborneOrder);
    for (int i = 0; i < count; ++i) {
        co_await NPCSelectMove(ground + Vec2(0, height), span, false);
        co_await NPCSelectMove(ground, span, false);
    }
    sorting.setOrder(sorting.order() - airborneOrder);
    collider.setEnabled(true);
}

Routine CharaControl::CharaShake(float width, int count, float span)
{
    const Vec2 centre = root().position();
    for (int i = 0; i < count; ++i) {
        for (const float shift : {width, 0.0f, -width, 0.0f})
            co_await NPCSelectMove(centre + Vec2(shift, 0), span, false);
    }
}

Routine CharaControl::CharaRoll(int count, float span)
{
    WalkDirection(Down);
    co_await seconds(span);
    for (int turn = 0; turn < 4 * count; ++turn) {
        WalkDirection(roundFromDown[turn % 4]);
        co_await seconds(span);
    }
    // WalkDirection returns early for a figure that never turns, so the facing is recorded here as
    // well.
    m_Direction = Down;
}

// A quarter turn clockwise.
CharaControl::MoveState CharaControl::CharaRollDirection()
{
    return m_Direction = m_Direction == Up ? Right : m_Direction == Down ? Left : m_Direction == Left ? Up : Down;
}

Routine CharaControl::CharaRoll03(int count, float span)
{
    // Four quarter turns make a round, so a figure that had a facing ends with the same one.
    for (int turn = 0; turn < 4 * count; ++turn) {
        WalkDirection(CharaRollDirection());
        co_await seconds(span);
    }
    co_await seconds(span);
}

// One wiggle, however many are asked for.
Routine CharaControl::CharaKune([[maybe_unused]] int count, float span)
{
    for (const float tilt : {-15.0f, 0.0f, 15.0f, 0.0f}) {
        if (tilt != 0)
            playSound("wall");
        tween::rotateLocal(this, tilt, span);
        tween::scaleX(this, tilt != 0 ? 1.1f : 1, span);
        co_await seconds(span);
    }
}

Routine CharaControl::CharaAction(float time)
{
    // Kept in a local, so that turning during the wait cannot make the last line reset another
    // side's frame.
    const MoveState facing = m_Direction;
    if (!isFacing(facing))
        co_return;
    showFrame(facing, 1);
    co_await seconds(time);
    showFrame(facing, 0);
}

Routine CharaControl::BoatRoll(int count, float span)
{
    m_IsRiding = true;
    for (int turn = 0; turn <= 4 * count; ++turn) {
        // The offset of 3 starts the round at Down: a count of 1 shows Down, Left, Up, Right,
        // Down.
        SelectBoatDirection(roundFromDown[(turn + 3) % 4], false);
        co_await seconds(span);
    }
    // SelectBoatDirection records neither of these, so both are set to the boat now showing.
    m_Direction = m_PrevMoveState = Down;
    m_IsRiding = false;
}

Routine CharaControl::BoatRoll03(int count, float span)
{
    m_IsRiding = true;
    stillWaves();
    for (int turn = 0; turn < 4 * count; ++turn) {
        SelectBoatDirection(CharaRollDirection(), false);
        co_await seconds(span);
    }
    co_await seconds(span);
    m_IsRiding = false;
}
