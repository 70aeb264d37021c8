#include "game/stage/CharaControl.h"

#include "base/Random.h"
#include "data/GameConstant.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/PlayerControl.h"

using enum CharaControl::MoveState;

namespace {

constexpr CharaControl::MoveState facings[] = {Up, Down, Left, Right}; // the order of m_Walk and m_Boat
constexpr float arrivalDistance = 0.01f;
// A wanderer's feet stay this far from the player's and the pig's, on each axis: a little more than its solid and the
// player's circle keep between them.
constexpr Vec2 personalSpace{0.67f, 0.84f};
// Whoever stands right behind a figure, against what stops them, shows over it from the hips up, however tall it is
// drawn: what stops them reaches behind its feet at least as far as its top less this, the player's hips (0.25 above
// her feet) and the room her circle keeps below them.
constexpr float shownBehind = 0.25f + 0.22f;

void setAllShown(const CharaControl::Nodes& nodes, bool shown)
{
    for (const Ref<Node>& node : nodes)
        node->setShown(shown);
}

// The walk is stand, step, stand, step.
bool isMidStep(const Animator& walk)
{
    return walk.isActive() && walk.speed() > 0 && int(walk.normalizedTime() * 4) % 2 == 1;
}

} // namespace

void CharaControl::declare(Fields& fields)
{
    FIELD(m_Event);
    FIELD(m_WalkAnime);
    FIELD(m_Walk);
    FIELD(m_WalkUp);
    FIELD(m_WalkDown);
    FIELD(m_WalkLeft);
    FIELD(m_WalkRight);
    FIELD(m_BodySkin);
    FIELD(m_RodSkin);
    FIELD(m_Boat);
    OPTIONAL_FIELD(m_BoatRideAnime);
    OPTIONAL_FIELD(m_FishingAnime);
    FIELD(m_Accessory);
    FIELD(m_Pig);
    FIELD(m_Light);
    FIELD(m_IsMove);
    FIELD(m_MoveSpeed);
    FIELD(m_DefaultDirection);
    FIELD(m_IsDirectionLimit);
    FIELD(m_IsTextDirectionLimit);
}

Vec2 CharaControl::heading(MoveState facing)
{
    return {float((facing == Right) - (facing == Left)), float((facing == Up) - (facing == Down))};
}

std::optional<CharaControl::MoveState> CharaControl::facingOf(Vec2 movement)
{
    const float sideways = std::abs(movement.x);
    if (sideways > std::abs(movement.y))
        return movement.x > 0 ? Right : Left;
    if (movement.y < 0)
        return Down;
    if (sideways == movement.y && sideways > 0)
        return std::nullopt;
    return Up;
}

const char* CharaControl::triggerOf(MoveState facing)
{
    constexpr const char* triggers[] = {GameConstant::ANIME_MOVE_UP, GameConstant::ANIME_MOVE_DOWN,
                                        GameConstant::ANIME_MOVE_LEFT, GameConstant::ANIME_MOVE_RIGHT};
    return isFacing(facing) ? triggers[sideOf(facing)] : GameConstant::ANIME_MOVE_WAIT;
}

void CharaControl::onCreated()
{
    WalkAnimationStop();
    showSide(m_DefaultDirection);
    m_Direction = m_DefaultDirection;
}

void CharaControl::onStarted()
{
    m_FirstPosition = node().position();
    if (m_IsMove && m_MoveState == None)
        m_MoveState = Wait;
    keepClearBehind();
}

// Someone one can talk to and who stops the player grows what stops her behind the feet as far as the figure's top
// asks, and takes back with it the circle that her talk circle meets and the spot above it where she stands in scenes.
void CharaControl::keepClearBehind()
{
    BoxCollider* solid = m_WalkAnime ? m_WalkAnime->node().tryGet<BoxCollider>() : nullptr;
    if (!m_Event || !solid || solid->isTrigger())
        return;
    const Vec2 feet = node().world().origin;
    float top = feet.y;
    for (const Ref<Sprite>& frame : m_BodySkin) {
        if (const Rect drawn = frame->sprite().drawn(); drawn.size().y > 0)
            top = std::max(top, frame->node().world().point(drawn.max / SpriteRef::pixelsPerUnit).y);
    }
    const float back = solid->offset().y + solid->size().y / 2;
    m_ExtraBehind = std::max(top - feet.y - shownBehind - back, 0.0f);
    if (m_ExtraBehind == 0)
        return;
    solid->setSize(solid->size() + Vec2(0, m_ExtraBehind));
    solid->setOffset(solid->offset() + Vec2(0, m_ExtraBehind / 2));
    // The circle is drawn out behind by as much, into a capsule, and stays as it was before the feet and at the sides.
    if (auto* reach = m_Event->node().tryGet<CircleCollider>(); reach && reach->isEnabled()) {
        auto& drawnOut = m_Event->node().add<CapsuleCollider>();
        drawnOut.setTrigger(true);
        drawnOut.setSize(Vec2(2 * reach->radius()) + Vec2(0, m_ExtraBehind));
        drawnOut.setOffset(reach->offset() + Vec2(0, m_ExtraBehind / 2));
        reach->setEnabled(false);
    }
    if (Node* spot = root().find("Top"))
        spot->setLocalPosition(spot->localPosition() + Vec2(0, m_ExtraBehind));
}

const CharaControl::Nodes& CharaControl::framesOf(MoveState facing) const
{
    return facing == Up ? m_WalkUp : facing == Down ? m_WalkDown : facing == Left ? m_WalkLeft : m_WalkRight;
}

void CharaControl::showFrame(MoveState facing, int frame)
{
    const Nodes& frames = framesOf(facing);
    for (int i = 0; i < std::ssize(frames); ++i)
        frames[i]->setShown(i == frame);
}

void CharaControl::showSide(MoveState state)
{
    for (const MoveState facing : facings)
        m_Walk.at(sideOf(facing))->setShown(facing == state);
}

void CharaControl::WalkDirection(MoveState state)
{
    if (m_IsDirectionLimit)
        return;
    m_WalkAnime->setEnabled(false);
    for (const MoveState facing : facings)
        showFrame(facing, 0);
    showSide(state);
    m_Direction = state;
}

void CharaControl::WalkAnimation(MoveState state)
{
    m_MoveState = state;
    m_WalkAnime->setEnabled(true);
    m_WalkAnime->setSpeed(1);
    m_WalkAnime->resetTriggers();
    showSide(state);
    if (isFacing(state)) {
        m_Direction = state;
        m_WalkAnime->setTrigger(triggerOf(state));
    }
}

void CharaControl::WalkAnimationStop()
{
    m_MoveState = None;
    m_WalkAnime->setSpeed(0);
    for (const MoveState facing : facings)
        showFrame(facing, 0);
}

Routine CharaControl::CheckWalkAnimationEnd(std::function<void()> callback)
{
    while (isMidStep(*m_WalkAnime))
        co_await nextFrame();
    callback();
}

void CharaControl::WaitNPCAnimationEnd()
{
    if (!node().isVisible() || m_CheckMoveAnimationEnd.isRunning())
        return;
    m_CheckMoveAnimationEnd = start(CheckWalkAnimationEnd([this] {
        // Coming to rest must not release a wanderer whom somebody has stopped meanwhile.
        const bool held = m_MoveState == Wait;
        MoveNPCAnimationStop();
        if (held)
            m_MoveState = Wait;
    }));
}

void CharaControl::MoveNPCAnimationStart(MoveState state)
{
    m_CheckMoveAnimationEnd.stop();
    if (m_IsBoat)
        BoatAnimation(state);
    else
        WalkAnimation(state);
}

void CharaControl::MoveNPCAnimationStop()
{
    if (m_IsBoat)
        BoatAnimationStop();
    else
        WalkAnimationStop();
}

void CharaControl::holdWanderer(bool held)
{
    if (!m_IsMove)
        return;
    if (held)
        WalkAnimationStop();
    m_MoveState = held ? Wait : Down;
}

void CharaControl::CharaUpdate()
{
    if (!m_IsMove || m_MoveState == Wait)
        return;
    m_Counter += Time::delta;
    if (m_Counter >= m_NPCWait)
        NPCRandomMoveStart();
    else
        AutoMove();
}

void CharaControl::NPCRandomMoveStart()
{
    const float reach = node().get<CircleCollider>().radius();
    m_Counter = 0;
    m_NPCWait = Random::range(1.0f, 3.0f);
    m_MovePosition = m_FirstPosition + Vec2{Random::range(-reach, reach), Random::range(-reach, reach)};
}

// A wanderer walks through anything but the player and the pig: it ends its leg rather than step into them, or
// further into them when they have come to stand close, as the player does to talk.
bool CharaControl::wouldWalkInto(Vec2 from) const
{
    const Vec2 stride = Vec2(m_MoveSpeed) * Time::delta;
    const Vec2 to = glm::clamp(m_MovePosition, from - stride, from + stride);
    const PlayerControl& you = player();
    const auto blocks = [&](Vec2 other) {
        const Vec2 was = glm::abs(from - other);
        const Vec2 will = glm::abs(to - other);
        // In front of the other, a tall figure keeps back as far as what stops the player does.
        const Vec2 room = personalSpace + Vec2(0, to.y < other.y ? m_ExtraBehind : 0);
        return will.x < room.x && will.y < room.y && (will.x < was.x || will.y < was.y);
    };
    return blocks(you.feet()) || (!you.m_Chara->m_IsBoat && blocks(you.m_Pig->node().position()));
}

void CharaControl::AutoMove()
{
    if (wouldWalkInto(root().position())) {
        m_Counter = m_NPCWait;
        WaitNPCAnimationEnd();
        return;
    }
    const Vec2 position = stepFrom(root().position(), Vec2(m_MoveSpeed));
    if (hasArrived(position))
        WaitNPCAnimationEnd();
    else
        walkFacing(m_MovePosition - position);
}

void CharaControl::NPCRandomMoveStop()
{
    m_IsMove = false;
    MoveNPCAnimationStop();
}

// Each axis has its own speed limit, so a diagonal is faster.
Vec2 CharaControl::stepFrom(Vec2 position, Vec2 speed)
{
    const Vec2 stride = speed * Time::delta;
    position = glm::clamp(m_MovePosition, position - stride, position + stride);
    root().setPosition(position);
    return position;
}

bool CharaControl::hasArrived(Vec2 position) const
{
    const Vec2 gap = glm::abs(m_MovePosition - position);
    return gap.x <= arrivalDistance && gap.y <= arrivalDistance;
}

void CharaControl::walkFacing(Vec2 movement)
{
    if (const std::optional<MoveState> facing = facingOf(movement))
        MoveNPCAnimationStart(*facing);
}

void CharaControl::ChangeAccessory(bool active)
{
    setAllShown(m_Accessory, active);
}

void CharaControl::ChangePig(bool active)
{
    setAllShown(m_Pig, active);
}

void CharaControl::ChangeLight(bool active)
{
    setAllShown(m_Light, active);
}
