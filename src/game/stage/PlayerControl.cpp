/*
 * Joins the player's parts: it boards and lands by the ground underfoot, keeps the probes ahead of
 * the figure, and runs the walk animation, the cameras and the item animation. PlayerUpdate first
 * aims the probes and then compares the ground with the boat state. The cast, front and talk
 * queries depend on that aim, since they look around nodes that aim has placed. Contacts arrive
 * through PhysicsTrigger and go on to GameMain.
 */
#include "game/stage/PlayerControl.h"

#include "data/GameConstant.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PhysicsTrigger.h"
#include "shell/SoundManager.h"

using enum CharaControl::MoveState;

namespace {

// From the player's node.
struct Reach {
    // castPoint is the centre of the circle queries, and rayPoint the single point that
    // GetFrontObjects tests.
    CharaControl::MoveState facing;
    Vec2 castPoint, rayPoint;
};
constexpr Reach reaches[] = {
    {Up, {0, 2.86f}, {0, 2}},
    {Down, {-0.05f, 0.2f}, {0, 1}},
    {Left, {-1.64f, 1.2f}, {-0.5f, 1.5f}},
    {Right, {1.64f, 1.2f}, {0.5f, 1.5f}},
};

} // namespace

void PlayerControl::declare(Fields& fields)
{
    FIELD(m_CharaCamera);
    FIELD(m_LightCamera);
    FIELD(m_Move);
    FIELD(m_Chara);
    FIELD(m_Pig);
    FIELD(m_CastPoint);
    FIELD(m_RayPoint);
    // The talk probe may be absent, so each use of m_Talk checks for it.
    OPTIONAL_FIELD(m_Talk);
    FIELD(m_UseItem);
    FIELD(m_Effect);
    FIELD(m_EffectRain);
    FIELD(m_EffectSnow);
    FIELD(m_EffectSmoke);
    HANDLER(OnEnterEvent);
    HANDLER(OnExitEvent);
}

Body& PlayerControl::body() const
{
    return node().get<Body>();
}

void PlayerControl::OnEnterEvent(Node& relay)
{
    // The relay is the trigger's own node; what it touched is in the trigger's m_Target.
    gameMain().TriggerObject(*relay.get<PhysicsTrigger>().m_Target, GameConstant::PHYSIC_TRIGGER_ENTER);
}

void PlayerControl::OnExitEvent(Node& relay)
{
    gameMain().TriggerObject(*relay.get<PhysicsTrigger>().m_Target, GameConstant::PHYSIC_TRIGGER_EXIT);
}

void PlayerControl::PlayerUpdate()
{
    aim(m_Chara->m_Direction); // a script or a conversation may have turned the figure
    // Rides, checks and events move the player themselves, so boarding and landing wait until they
    // are over.
    if (m_Chara->m_IsRiding || gameMain().m_Check || eventControl().m_IsEvent)
        return;
    const bool afloat = !isOnGround(0.001f);
    // Both records must agree with the ground. If a script clears m_IsBoat while the player is
    // still on water, m_afloat matches but m_IsBoat does not, and the figure is put back in the
    // boat.
    if (afloat == m_afloat && afloat == m_Chara->m_IsBoat)
        return;
    m_afloat = afloat;
    if (afloat) {
        m_Chara->BoatRideOnNoAnim();
        m_Pig->HideFollowerNoAnim();
    } else {
        m_Chara->BoatRideOffNoAnim();
        m_Pig->ShowFollowerNoAnim();
    }
    m_Pig->WarpFollowerNoAnim();
}

// Clears what a ride in progress would leave set: m_IsRiding would hold off PlayerUpdate, and
// m_IsPause would keep the stick from moving the player.
void PlayerControl::startAfloat()
{
    m_Chara->m_IsRiding = false;
    m_Move->m_IsPause = false;
    m_Chara->m_Direction = Down;
    m_Chara->BoatRideOnNoAnim();
    m_Pig->HideFollowerNoAnim();
}

bool PlayerControl::CheckMoveBase(std::string_view tag, float radius) const
{
    return physics::touchesTag(feet(), radius, tag);
}

// Steps count as ground just as the base does; the player is afloat only when neither is within
// the radius.
bool PlayerControl::isOnGround(float radius) const
{
    return CheckMoveBase(GameConstant::STAGE_TAG_BASE, radius) || CheckMoveBase(GameConstant::STAGE_TAG_STEP, radius);
}

// There is one entry for each collider, so a node with two tagged colliders in the circle is
// listed twice.
std::vector<Ref<Node>> PlayerControl::GetCastPointTag(std::string_view tag, float radius) const
{
    std::vector<Ref<Node>> found;
    for (const Collider* collider : physics::overlapCircle(m_CastPoint->position(), radius)) {
        if (collider->tag() == tag)
            found.emplace_back(collider->node());
    }
    return found;
}

bool PlayerControl::CheckCastPointTag(std::string_view tag, float radius) const
{
    return physics::touchesTag(m_CastPoint->position(), radius, tag);
}

bool PlayerControl::CheckCastPointObject(std::string_view name, float radius) const
{
    return std::ranges::any_of(physics::overlapCircle(m_CastPoint->position(), radius),
                               [&](const Collider* collider) { return collider->name() == name; });
}

bool PlayerControl::CheckCastPointOnlyTag(std::string_view tag, float radius) const
{
    // The count covers colliders of every tag: an empty circle gives false, and so do two
    // colliders that both carry the tag.
    const std::vector<Collider*> around = physics::overlapCircle(m_CastPoint->position(), radius);
    return around.size() == 1 && around.front()->tag() == tag;
}

std::vector<Ref<Node>> PlayerControl::GetFrontObjects() const
{
    std::vector<Ref<Node>> found;
    for (const Collider* collider : physics::overlapPoint(m_RayPoint->position()))
        found.emplace_back(collider->node());
    return found;
}

// Gives the first match in the order of the physics query, or null. A match carries the NPC tag
// and an EventObject with values. With a null besides nobody is left out.
Node* PlayerControl::talkerAhead(const Node* besides) const
{
    if (!m_Talk || !m_Talk->isVisible())
        return nullptr;
    // The circle's size comes from the collider on m_Talk itself, so the scene sets how far a talk
    // reaches.
    for (Collider* collider : physics::overlapCircle(m_Talk->position(), m_Talk->get<CircleCollider>().radius())) {
        Node& marker = collider->node();
        const EventObject* talker = marker.tryGet<EventObject>();
        if (&marker != besides && collider->tag() == GameConstant::STAGE_TAG_NPC && talker && !talker->m_Value.empty())
            return &marker;
    }
    return nullptr;
}

void PlayerControl::aim(CharaControl::MoveState facing)
{
    const auto reach = std::ranges::find(reaches, facing, &Reach::facing);
    // A facing outside the table, such as None, leaves the probes and m_Direction as they were.
    // The same facing again also ends here, so the probes move only on a turn. For the talk probe,
    // a heading of (1, 0) gives (0, 1.5) + (0.6, 0) = (0.6, 1.5).
    if (reach == std::end(reaches) || std::exchange(m_Direction, facing) == facing)
        return;
    m_CastPoint->setLocalPosition(reach->castPoint);
    m_RayPoint->setLocalPosition(reach->rayPoint);
    // Ahead of the feet, so that nobody behind is met, and far enough that someone touching the hat is.
    if (m_Talk)
        m_Talk->setLocalPosition(figureOffset + CharaControl::heading(facing) * talkAhead);
}

void PlayerControl::MoveAnimationStart(CharaControl::MoveState facing)
{
    // A pending end check would call MoveAnimationStop later and halt the walk that starts now.
    m_CheckMoveAnimationEnd.stop();
    aim(facing);
    m_Chara->MoveNPCAnimationStart(facing);
}

void PlayerControl::MoveAnimationStop()
{
    body().setVelocity({0, 0});
    m_Chara->MoveNPCAnimationStop();
}

// Replaces any check still pending, so at most one is waiting to stop the figure. A hidden player
// starts none.
void PlayerControl::WaitAnimationEnd()
{
    m_CheckMoveAnimationEnd.stop();
    if (node().isVisible())
        m_CheckMoveAnimationEnd = start(m_Chara->CheckWalkAnimationEnd([this] { MoveAnimationStop(); }));
}

// Both cameras make the same move so that their views stay aligned. The wait equals the length of
// the tweens, so a caller that awaits this goes on when they have arrived.
Routine PlayerControl::MoveCamera(Vec2 target, float time)
{
    tween::move(m_CharaCamera, target, time);
    tween::move(m_LightCamera, target, time);
    co_await seconds(time);
}

void PlayerControl::SetResetCameraPostion()
{
    m_CameraResetPosition = m_CharaCamera->node().position();
}

// Goes back to the point last stored by SetResetCameraPostion, which has to be called before the
// camera is moved away; until then that point is (0, 0).
Routine PlayerControl::ResetCamera(float time)
{
    return MoveCamera(m_CameraResetPosition, time);
}

Routine PlayerControl::ItemUseAnimation(SpriteRef sprite)
{
    Image& item = m_UseItem->node().get<Image>("Item");
    // The picture is changed before the clip starts, so the previous item does not show. The whole
    // routine takes 0.5 + 1 = 1.5 seconds.
    item.setSprite(std::move(sprite));
    m_UseItem->restart();
    playSound("use01");
    co_await seconds(0.5f);
    playSound("use02");
    co_await seconds(1);
    m_UseItem->stop();
    // Stopping alone would leave the clip where it was; the rewind puts it back to its beginning.
    m_UseItem->rewind("UI_ItemUse");
}
