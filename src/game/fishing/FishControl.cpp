/*
 * Carries out what a fish is told to do and leaves the decisions to its callers. Fading, moving
 * and turning run on separate tweens, so a fish can do them at the same time, and a new order of
 * one kind replaces the old one. Moves and waits end in m_MoveCallback, through which a caller can
 * chain the next step. The coloured sprites and the silhouettes are parallel sets: fading and
 * animation treat both, while colour, layer and turning touch the sprites alone.
 */
#include "game/fishing/FishControl.h"

#include "base/Random.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/OpacityGroup.h"

namespace {

constexpr size_t MarkerEffect = 3;
constexpr float SamePlace = 1e-5f;
constexpr float TurnSeconds = 0.5f;
constexpr float HeadOnWidth = 0.2f; // of its length

} // namespace

void FishControl::declare(Fields& fields)
{
    FIELD(m_Body);
    FIELD(m_Sprites);
    FIELD(m_Silhouettes);
    FIELD(m_Type);
    FIELD(m_Canvas);
    FIELD(m_Effects);
}

void FishControl::onCreated()
{
    m_BodyPosition = m_Body->localPosition();
}

void FishControl::FishSpawn(float time)
{
    // A second call while the fish is active does nothing, so the fade does not start over from
    // transparent.
    if (m_FishActive)
        return;
    m_FishActive = true;
    FishAnimationStart();
    fade(0, 1, time);
}

void FishControl::FishDestroy(float time)
{
    if (!m_FishActive)
        return;
    m_FishActive = false;
    fade(1, 0, time);
    // The animation runs on until the fish is fully transparent, so it is not seen to freeze while
    // fading.
    m_fade.ease(Ease::InQuad).onComplete([this] { FishAnimationStop(); });
}

void FishControl::fade(float from, float to, float time)
{
    const auto setAlpha = [this](float alpha) {
        for (const auto* list : {&m_Sprites, &m_Silhouettes}) {
            for (const Ref<Sprite>& sprite : *list)
                sprite->setAlpha(alpha);
        }
        m_Canvas->setAlpha(alpha);
    };
    // The starting opacity is set at once, so a new fish is not seen at full strength before the
    // tween's first step.
    setAlpha(from);
    m_fade.kill();
    m_fade = tween::value(this, from, to, time, setAlpha);
}

void FishControl::FishAnimationStart(float beatsPerSecond)
{
    for (const auto* list : {&m_Sprites, &m_Silhouettes}) {
        for (const Ref<Sprite>& sprite : *list)
            sprite->setDeformSpeed(beatsPerSecond);
    }
}

void FishControl::FishMove(Vec2 target, float time, bool lookAt, PathType type)
{
    m_IsMoving = true;
    m_MoveTweener.kill();
    // A fish already at its target arrives within this call, so the callback can run before
    // FishMove returns, and m_SpawnTime does not grow.
    if (glm::distance(target, node().localPosition()) < SamePlace) {
        arrive();
        return;
    }
    const TweenPath way{.points = {target}, .type = type, .turn = lookAt, .artHeading = 180};
    m_MoveTweener = tween::pathLocal(this, way, time).onComplete([this] { arrive(); });
    m_SpawnTime += time;
}

void FishControl::roamTo(Vec2 target)
{
    stopMove();
    // The factor is a duration, whatever the distance: an m_Speed of 1.5 gives 15 to 30 seconds,
    // so a larger value swims more slowly. stopMove has cleared the callback, so nothing follows
    // on arrival.
    FishMove(target, m_FishParams->m_Speed * Random::range(10.0f, 20.0f), true, PathType::Linear);
}

void FishControl::arrive()
{
    // Cleared before the callback, which may start another move and set it again.
    m_IsMoving = false;
    if (const auto next = m_MoveCallback) // a copy, since it may set its successor
        next();
}

Routine FishControl::FishWait(float time)
{
    const Ref<FishControl> self = this; // the tank hosts this routine, and the fish may leave meanwhile
    co_await seconds(time);
    if (const auto next = m_MoveCallback; next && self)
        next();
}

// A pending FishWait is not cancelled, but when it runs out it finds no callback, unless a new one
// has been set meanwhile.
void FishControl::stopMove()
{
    m_MoveTweener.kill();
    m_MoveCallback = nullptr;
    m_IsMoving = false;
}

void FishControl::FishChangeColor(Color color)
{
    for (const Ref<Sprite>& sprite : m_Sprites)
        sprite->setColor(color);
}

void FishControl::FishChangeLayer(const std::string& layer, int order)
{
    const auto place = [&](Drawable& piece, int itsOrder) {
        piece.setSortLayer(layer);
        piece.setOrder(itsOrder);
    };
    for (const Ref<Sprite>& sprite : m_Sprites)
        place(*sprite, order);
    for (const Ref<ClipPlayer>& effect : m_Effects) {
        // The parts of an effect stay behind the fish in a fixed order: with order 10 the sprites
        // get 10, "Ring" 8, "Fade" 7 and other pieces 9.
        for (Drawable* piece : effect->node().findAll<Drawable>(Node::Search::All))
            place(*piece, order - (piece->name() == "Fade" ? 3 : piece->name() == "Ring" ? 2 : 1));
    }
}

void FishControl::FishChangeSilhouettes(bool enable)
{
    for (const Ref<Sprite>& sprite : m_Sprites)
        sprite->node().setShown(!enable);
    for (const Ref<Sprite>& silhouette : m_Silhouettes)
        silhouette->node().setShown(enable);
}

void FishControl::FishChangeFlipX(bool enable)
{
    for (const Ref<Sprite>& sprite : m_Sprites)
        sprite->setFlipX(enable);
}

void FishControl::turn(bool toTheRight)
{
    const auto setHeading = [this](float heading) {
        m_heading = heading;
        // The picture flips as the heading passes 0, where it is narrowest, so the change hardly
        // shows.
        FishChangeFlipX(heading > 0);
        const float width = std::lerp(HeadOnWidth, 1.0f, std::abs(heading));
        // The width is worked out from the y scale, which stays the same, so repeated steps do not
        // shrink the sprite. At heading 0.5 the width is 0.6, so a y scale of 2 gives an x scale
        // of 1.2.
        for (const Ref<Sprite>& sprite : m_Sprites)
            sprite->node().setScale(sprite->node().scale().y * Vec2(width, 1));
    };
    m_turn.kill();
    // Starting from the present heading lets a turn be reversed halfway without a jump.
    m_turn = tween::value(this, m_heading, toTheRight ? 1 : -1, TurnSeconds, setHeading).ease(Ease::InOutSine);
}

void FishControl::FishChangeFlipY(bool enable)
{
    for (const Ref<Sprite>& sprite : m_Sprites)
        sprite->setFlipY(enable);
}

void FishControl::FishLeave()
{
    FishChangeFlipX(false);
    // FishChangeFlipX leaves the silhouettes alone, so they are set back to facing left here.
    for (const Ref<Sprite>& silhouette : m_Silhouettes)
        silhouette->setFlipX(false);
}

void FishControl::showMarker(bool shown)
{
    // The marker is the fourth effect; a fish with three or fewer has none.
    if (m_Effects.size() > MarkerEffect)
        m_Effects[MarkerEffect]->node().setShown(shown);
}
