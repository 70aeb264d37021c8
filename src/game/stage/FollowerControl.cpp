#include "game/stage/FollowerControl.h"

#include "data/GameConstant.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/UIText.h"
#include "game/ui/UIManager.h"

namespace {

constexpr float restingDistance = 0.05f;
constexpr float fadeSeconds = 0.5f;

// Which picture of a look goes on each of the figure's frames, and into the boat that faces up, down, left and right.
constexpr int pictureOfFrame[] = {2, 3, 3, 2, 3, 3, 4, 5, 5, 0, 1, 1};
constexpr int pictureInBoat[] = {2, 2, 0, 4};

// The ground that the pig keeps clear of anything solid where it rests: as wide as its shadow, and reaching from just
// behind its feet to as far in front as a stump or a bench stands tall, so that it is neither in one nor half hidden
// behind one.
constexpr Vec2 footprint{0.44f, 0.48f}, footprintMiddle{0, -0.12f};
// Its picture and the player's, hat and rod included (docs/people.md), each from the feet up.
constexpr Vec2 pigPicture{0.6f, 0.55f}, playerPicture{0.8f, 1.35f};

// On the ground, with nothing solid in its way.
bool isFooting(Vec2 feet)
{
    const bool ground = physics::touchesTag(feet, 0, GameConstant::STAGE_TAG_BASE)
        || physics::touchesTag(feet, 0, GameConstant::STAGE_TAG_STEP);
    return ground && !physics::isBlocked(Convex::box(Rect::around(feet + footprintMiddle, footprint)));
}

// Whether the pig's picture, with its feet there, would lie on the player's.
bool isInPictureOf(Vec2 feet, Vec2 player)
{
    const Vec2 apart = feet - player;
    return std::abs(apart.x) < (pigPicture.x + playerPicture.x) / 2 && apart.y > -pigPicture.y
        && apart.y < playerPicture.y;
}

} // namespace

void FollowerControl::declare(Fields& fields)
{
    FIELD(m_FollowTarget);
    FIELD(m_Self);
    FIELD(m_Offset);
    FIELD(m_Speed);
    FIELD(m_Normal);
    FIELD(m_Old);
}

Vec2 FollowerControl::SelectMovePosition(CharaControl::MoveState facing) const
{
    if (!CharaControl::isFacing(facing))
        return node().position();
    // Straight behind, unless that is in the water or in something solid: then beside, then behind at a slant, then
    // nearer behind, then ahead (at the end of a narrow pier, the only ground left), but never in the player's picture.
    // Where none will do, it stays where it is if it may.
    const Vec2 target = m_FollowTarget->node().position();
    const Vec2 back = -CharaControl::heading(facing) * m_Offset, aside{back.y, back.x};
    const Vec2 slant = (back + aside) * 0.7f, otherSlant = (back - aside) * 0.7f;
    for (const Vec2 offset : {back, aside, -aside, slant, otherSlant, back * 0.6f, -back}) {
        if (isFooting(target + offset) && !isInPictureOf(target + offset, target))
            return target + offset;
    }
    if (isFooting(node().position()) && !isInPictureOf(node().position(), target))
        return node().position();
    return target + back;
}

void FollowerControl::onUpdate()
{
    if (m_PauseMove || ui().m_Text->node().isShown() || eventControl().m_IsEvent) {
        if (std::exchange(m_following, false))
            m_Self->WaitNPCAnimationEnd();
        return;
    }
    const Vec2 goal = SelectMovePosition(m_FollowTarget->m_Direction);
    node().setPosition(glm::mix(node().position(), goal, std::min(m_Speed * Time::delta, 1.0f)));
    const Vec2 gap = goal - node().position();
    m_following = true;
    if (std::abs(gap.x) <= restingDistance && std::abs(gap.y) <= restingDistance)
        rest();
    else
        m_Self->walkFacing(gap);
}

void FollowerControl::rest()
{
    m_PauseMove = true;
    m_Self->walkFacing(m_FollowTarget->node().position() - node().position());
}

Routine FollowerControl::WarpFollower(bool animate)
{
    co_await WarpFollower(m_FollowTarget->m_Direction, animate);
}

Routine FollowerControl::WarpFollower(CharaControl::MoveState facing, bool animate)
{
    m_Self->WaitNPCAnimationEnd();
    node().setPosition(SelectMovePosition(facing));
    if (m_FollowTarget->m_IsBoat && !m_FollowTarget->m_IsRiding) // it is aboard, and must not stand on the water too
        co_return;
    setOpacity(animate ? 0 : 1);
    if (animate)
        co_await fadeTo(1);
    setColliders(true);
    co_await nextFrame();
}

void FollowerControl::WarpFollowerNoAnim()
{
    node().setPosition(SelectMovePosition(m_FollowTarget->m_Direction));
}

Routine FollowerControl::HideFollower()
{
    co_await fadeTo(0);
    setColliders(false);
    m_PauseMove = true;
}

void FollowerControl::HideFollowerNoAnim()
{
    setOpacity(0);
    setColliders(false);
    m_PauseMove = true;
}

void FollowerControl::ShowFollowerNoAnim()
{
    setOpacity(1);
    setColliders(true);
    m_PauseMove = false;
}

void FollowerControl::setOpacity(float alpha)
{
    for (const Ref<Sprite>& frame : m_Self->m_BodySkin) {
        tween::kill(frame);
        frame->setColor(Color::white(alpha));
    }
}

Routine FollowerControl::fadeTo(float alpha)
{
    for (const Ref<Sprite>& frame : m_Self->m_BodySkin)
        tween::fade(frame, alpha, fadeSeconds);
    co_await seconds(fadeSeconds);
}

void FollowerControl::setColliders(bool on)
{
    m_Self->m_WalkAnime->node().get<Collider>().setEnabled(on);
}

void FollowerControl::wear(const std::vector<SpriteRef>& look)
{
    for (size_t frame = 0; frame < std::size(pictureOfFrame); ++frame)
        m_Self->m_BodySkin.at(frame)->setSprite(look.at(pictureOfFrame[frame]));
    for (size_t side = 0; side < std::size(pictureInBoat); ++side) {
        for (const Node* model : m_FollowTarget->m_Boat.at(side)->children()) {
            if (const Node* passenger = model->find("Pig"))
                passenger->get<Sprite>().setSprite(look.at(pictureInBoat[side]));
        }
    }
}
