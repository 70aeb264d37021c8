/*
 * Puts the figure into its boat and out again, turns the boat, and plays the fishing poses.
 * Boarding and leaving each have an instant form and a routine that hops the root across; both
 * forms share board and leaveBoat. During a hop the boat hangs from the root's parent, and
 * attachBoat later puts it back under the figure. m_PrevMoveState holds the boat that
 * BoatDirection last showed, and resetting it to None makes the next facing be drawn afresh.
 */
#include "data/GameConstant.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/tween/Tween.h"
#include "game/Hubs.h"
#include "game/stage/CharaControl.h"
#include "game/stage/PlayerControl.h"

using enum CharaControl::MoveState;

namespace {

ClipPlayer& waveOf(const Node& boat)
{
    return boat.get<ClipPlayer>("Wave");
}

} // namespace

void CharaControl::stillWaves()
{
    for (const Ref<Node>& boat : m_Boat) {
        waveOf(*boat).stop();
        waveOf(*boat).rewind(GameConstant::ANIME_BOAT_WAVE);
    }
}

void CharaControl::BoatDirection(MoveState state, bool animate)
{
    // A moving figure comes through here on each step, so a repeated state must stop here:
    // SelectBoatDirection would rewind the wave every frame.
    if (std::exchange(m_PrevMoveState, state) != state)
        SelectBoatDirection(state, animate);
}

void CharaControl::SelectBoatDirection(MoveState state, bool animate)
{
    stillWaves();
    // None and Wait give sides -2 and -1, which match no boat, so all are hidden; leaveBoat relies
    // on this.
    for (int side = 0; side < std::ssize(m_Boat); ++side)
        m_Boat[side]->setShown(side == sideOf(state));
    if (animate && isFacing(state))
        waveOf(*m_Boat.at(sideOf(state))).playForward(GameConstant::ANIME_BOAT_WAVE);
}

void CharaControl::BoatAnimation(MoveState state)
{
    m_MoveState = state;
    // None and Wait leave m_Direction alone, so boat and rider keep their last facing.
    if (isFacing(state))
        m_Direction = state;
    m_WalkAnime->setSpeed(0);
    BoatDirection(m_Direction, true);
    WalkDirection(m_Direction);
}

void CharaControl::BoatAnimationStop()
{
    m_MoveState = None;
    // Without this, setting off again with the same facing would return early from BoatDirection
    // and leave the wave still.
    m_PrevMoveState = None;
    stillWaves();
}

void CharaControl::board()
{
    m_BoatRideAnime->node().show();
    m_BoatRideAnime->setEnabled(true);
    m_WalkAnime->node().get<CircleCollider>().setEnabled(false);
    // SelectBoatDirection does not record what it shows. With None here, the first BoatDirection
    // afterwards gets through and starts the wave.
    m_PrevMoveState = None;
    SelectBoatDirection(m_Direction, false);
}

void CharaControl::leaveBoat()
{
    m_PrevMoveState = None;
    SelectBoatDirection(None, false);
    m_WalkAnime->node().get<CircleCollider>().setEnabled(true);
    m_BoatRideAnime->rebind();
    m_BoatRideAnime->setEnabled(false);
    m_BoatRideAnime->node().hide();
}

void CharaControl::BoatRideOnNoAnim()
{
    m_IsBoat = true;
    board();
    attachBoat();
    WalkDirection(m_Direction);
}

void CharaControl::BoatRideOffNoAnim()
{
    m_IsBoat = false;
    leaveBoat();
}

// The boat waits where it is while the rider hops into it, and follows the rider once it sits.
Routine CharaControl::BoatRideOn()
{
    Node& boat = m_BoatRideAnime->node();
    const Vec2 resting = boat.position();
    board();
    if (isFacing(m_Direction)) {
        m_BoatRideAnime->setTrigger(triggerOf(m_Direction));
        boat.setParent(root().parent());
        // A sideways hop lands 0.2 lower, so the boat is lowered to match.
        if (m_Direction == Left || m_Direction == Right)
            boat.setPosition(resting - Vec2(0, 0.2f));
        co_await hop(1.1f, 0.35f);
    }
    start(FixedBoatPosition());
    m_BoatRideAnime->resetTriggers();
    m_BoatRideAnime->setTrigger(GameConstant::ANIME_MOVE_WAIT);
}

Routine CharaControl::BoatRideOff()
{
    stillWaves();
    m_BoatRideAnime->setTrigger(GameConstant::ANIME_RIDEOUT_ALL);
    m_BoatRideAnime->node().setParent(root().parent());
    if (isFacing(m_Direction))
        co_await hop(1, 0.3f);
    start(FixedBoatPosition());
    m_BoatRideAnime->resetTriggers();
    m_BoatRideAnime->setTrigger(GameConstant::ANIME_MOVE_WAIT);
    // The boat is hidden now, and FixedBoatPosition attaches it a frame later, out of sight.
    leaveBoat();
}

// A hop of `distance` the way the figure faces; a sideways one lands a little lower.
Routine CharaControl::hop(float distance, float settle)
{
    const Vec2 from = root().position();
    const Vec2 way = heading(m_Direction);
    // Facing right from (2, 5) with a distance of 1.1, the goal is (3.1, 4.8): y rises to 5.2 in
    // 0.15 s and falls to 4.8 in 0.3 s, while x takes the whole 0.45 s. Facing up, y dips by 0.2
    // first. A settle of 0.3 ends with the movement; 0.35 adds a short rest.
    const Vec2 to = from + way * distance - Vec2(0, way.x == 0 ? 0 : 0.2f);
    if (to.x != from.x)
        tween::moveX(root(), to.x, 0.45f);
    tween::moveY(root(), from.y + (m_Direction == Up ? -0.2f : 0.2f), 0.15f);
    co_await seconds(0.15f);
    tween::moveY(root(), to.y, 0.3f);
    co_await seconds(settle);
}

// A frame after a boarding or a landing, when the figure has come to rest.
Routine CharaControl::FixedBoatPosition()
{
    co_await nextFrame();
    attachBoat();
}

void CharaControl::attachBoat()
{
    Node& boat = m_BoatRideAnime->node();
    boat.setParent(&node());
    boat.setSiblingIndex(0); // behind the rider
    boat.setLocalPosition({0, 0});
}

Animator& CharaControl::angler() const
{
    return m_FishingAnime->get<Animator>("Root");
}

void CharaControl::FishingAnimationStart()
{
    m_WalkAnime->node().hide();
    m_FishingAnime->show();
    if (isFacing(m_Direction)) {
        angler().setTrigger(m_Direction == Up         ? GameConstant::ANIME_FISHING_UP
                                : m_Direction == Down ? GameConstant::ANIME_FISHING_DOWN
                                                      : GameConstant::ANIME_FISHING_SIDE);
        angler().setTrigger(GameConstant::ANIME_FISHING_CAST);
        // The side pose serves left and right, so right is mirrored; the other facings set 1,
        // which undoes an earlier mirroring.
        angler().node().setScale({m_Direction == Right ? -1 : 1, 1});
    }
    if (!player().isOnGround())
        BoatDirection(m_Direction, false);
}

void CharaControl::FishingAnimationBattle()
{
    angler().setTrigger(GameConstant::ANIME_FISHING_BATTLE);
}

void CharaControl::FishingAnimationCatch()
{
    angler().setTrigger(GameConstant::ANIME_FISHING_CATCH);
}

void CharaControl::FishingAnimationStop()
{
    m_WalkAnime->node().show();
    angler().rebind();
    m_FishingAnime->hide();
}
