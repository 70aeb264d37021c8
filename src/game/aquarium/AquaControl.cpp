/*
 * Each frame LifeCycle adds at most one fish from the shared list, places it, and sets it moving.
 * From then on the fish's move callback drives it: in a Free tank it starts the next move, or the
 * departure when others are waiting, and in a Fixed one it starts the departure at once. A
 * departing fish stays in m_SpawnFishList until it is destroyed, so it still fills a place and its
 * id cannot be spawned twice.
 */
#include "game/aquarium/AquaControl.h"

#include "base/Random.h"
#include "data/GameConstant.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/KeptFish.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/MainScene.h"

#include <algorithm>

namespace {

using FishType = FishControl::FishType;

constexpr auto neverShown = "Fish804";
constexpr auto seahorse = "Fish074", gardenEel = "Fish187";
constexpr int farBand = 4, walkerBand = 6, nearBand = 8; // hundreds of drawing order; accessories are in the 700s
constexpr float nearFloor = -2.25f;

float between(Vec2 range)
{
    return Random::range(range.x, range.y);
}

// The tank widens with the screen, but never past its scenery.
float halfWidth()
{
    constexpr float drawn = GameConstant::AQUA_SCENERY_HALF_WIDTH - GameConstant::AQUA_SCENERY_MARGIN;
    return std::min(GameConstant::AQUA_SIZE_HALF.x * mainScene().m_FixWidth, drawn);
}

Vec2 pointInWater()
{
    return {between({-halfWidth(), halfWidth()}),
            between({GameConstant::AQUA_SIZE_MID, GameConstant::AQUA_SIZE_HALF.y})};
}

Vec2 pointNear(Vec2 centre, float range)
{
    const Vec2 point = centre + Vec2{between({-range, range}), between({-range, range})};
    return {std::clamp(point.x, -halfWidth(), halfWidth()), point.y};
}

// Drawn sliced, a picture fills its node's rectangle, which is first made the one that it covers now.
void drawSliced(Sprite& picture)
{
    const Rect bounds = picture.sprite().bounds();
    const Rect covered =
        Rect::around(bounds.centre() / SpriteRef::pixelsPerUnit, bounds.size() / SpriteRef::pixelsPerUnit);
    picture.node().setSize(covered.size());
    // The pivot keeps the node's origin at the same point of the picture: one covering -1 to 3
    // gets a pivot of 0.25.
    picture.node().setPivot(-covered.min / covered.size());
    picture.setMode(Sprite::Mode::Sliced);
}

// Two species stand upright in a tank, and the garden eel is half the time stretched out of its burrow.
void uprightInTank(FishControl& fish)
{
    const std::string& id = fish.m_FishParams->m_ID;
    if (id != seahorse && id != gardenEel)
        return;
    for (const Ref<Sprite>& picture : fish.m_Sprites)
        picture->node().setRotation(0);
    if (id != gardenEel || Random::range(0, 2) != 1)
        return;
    for (const Ref<Sprite>& picture : fish.m_Sprites) {
        drawSliced(*picture);
        picture->node().setScale({0.48f, 2});
    }
}

void drawInBand(FishControl& fish, int band)
{
    constexpr int width = GameConstant::AQUA_SPAWN_LAYER;
    fish.FishChangeLayer("Aqua/Middle", Random::range(0, width) + band * width);
}

// What the body does whichever way the fish is going. No two start in step.
void startBodyMotion(FishControl& fish, FishType type)
{
    constexpr float hopHeight = 1, hopSeconds = 4;
    constexpr Vec2 bob = GameConstant::AQUA_SIZE_VERT;
    if (type == FishType::Slow || type == FishType::Active)
        tween::moveLocalY(fish.m_Body, bob.x, bob.y).ease(Ease::InOutSine).delay(between({0, bob.y})).yoyo();
    else if (type == FishType::Floating)
        tween::jumpLocal(fish.m_Body, fish.m_BodyPosition, hopHeight, 1, hopSeconds).delay(between({0, 3})).loop();

    // The tempo varies by 15 percent either way, so fish of one kind also drift apart: a Maguro
    // beats at 1.7 to 2.3.
    const float beat = type == FishType::Maguro ? 2 : type == FishType::Active ? 1.1f : 0.7f;
    fish.FishAnimationStart(beat * between({0.85f, 1.15f}));
}

void swim(FishControl& fish, Vec2 target, float time, PathType path)
{
    fish.turn(target.x >= fish.node().localPosition().x);
    fish.FishMove(target, time, false, path);
}

void walk(FishControl& fish, float time)
{
    const Vec2 here = fish.node().localPosition(), point = pointNear(here, 1);
    // The random height only picks the drawing band, low points being nearer the viewer. The fish
    // itself keeps its y, so it never leaves the floor it walks on.
    drawInBand(fish, point.y <= nearFloor ? walkerBand : farBand);
    swim(fish, {point.x, here.y}, time, PathType::Linear);
}

// It turns, and changes its depth, out of sight.
void dashAcross(FishControl& fish, float depth)
{
    // Each dash ends well past the far edge, at 12 for a half width of 5, so the next one starts
    // out there and comes back the other way.
    const float beyondGlass = 2 * (halfWidth() + 1);
    fish.node().setLocalY(depth);
    // Read after the depth is set, so that the dash runs level at the new one.
    const Vec2 here = fish.node().localPosition();
    swim(fish, {here.x >= 0 ? -beyondGlass : beyondGlass, here.y}, fish.m_FishParams->m_Speed * between({4, 6}),
         PathType::Linear);
}

} // namespace

void AquaControl::declare(Fields& fields)
{
    FIELD(m_FishLimit);
    FIELD(m_FadeTime);
    FIELD(m_AquaType);
    FIELD(m_OnlyMoveType);
}

void AquaControl::LifeCycle()
{
    // Once nothing is waiting, the flag spares building the list every frame, until a fish has
    // left or the tank is stopped.
    if (m_AquaState != AquaState::Play || int(m_SpawnFishList.size()) >= m_FishLimit || m_SpawnListEmpty)
        return;
    const Strings waiting = GetSpawnList();
    m_SpawnListEmpty = waiting.empty();
    if (m_SpawnListEmpty)
        return;

    FishControl& fish = FishSpawn(Random::GetAtRandom(waiting));
    uprightInTank(fish);
    if (m_AquaType == AquaType::Fixed) {
        FixedMove(fish);
    } else if (m_AquaType == AquaType::Free) {
        // The callback holds a plain reference to the fish, so it must not outlive it; FishDestroy
        // clears it first. A tank of type None gets neither callback nor move.
        fish.m_MoveCallback = [this, &fish] { FreeMove(fish); };
        FreeMove(fish);
    }
}

void AquaControl::StopLifeCycle()
{
    m_AquaState = AquaState::Stop;
    m_SpawnListEmpty = false;
    // Stopped first, so that no departure still waiting wakes up to handle a fish destroyed below.
    stopAllRoutines();
    // The member list is emptied before the first fish is destroyed, so it never holds dead ones.
    for (const Ref<FishControl>& fish : std::exchange(m_SpawnFishList, {})) {
        if (fish) {
            fish->stopMove();
            fish->node().destroy();
        }
    }
}

Strings AquaControl::GetSpawnList() const
{
    Strings waiting = *m_FishList;
    std::erase_if(waiting, [this](const std::string& id) {
        const bool swimming =
            std::ranges::any_of(m_SpawnFishList, [&](const auto& fish) { return fish->m_GUID == id; });
        // An id may name a kept fish or a species, and one that is neither is dropped. As a
        // swimming id is dropped too, an id listed twice still has one fish at a time.
        return swimming || id == neverShown || (!KeptFish::find(id) && fishData().GetFishNum(id) < 0);
    });
    return waiting;
}

FishControl& AquaControl::FishSpawn(const std::string& id)
{
    const auto kept = KeptFish::find(id);
    const Shared<FishData::FishParam> species = kept ? kept->species : fishData().GetFishParam(id);
    auto& fish = species->m_Main.instantiate(&node()).get<FishControl>();
    m_SpawnFishList.emplace_back(fish);
    fish.m_GUID = id;
    fish.m_FishParams = species;
    fish.node().setName(id);

    constexpr float span = GameConstant::AQUA_FISH_SIZE;
    // A fish at its species' greatest size has scale 1, and smaller ones shrink by part of the
    // difference. Were the span 0.6, a half-grown fish would get 0.5 * 0.6 - 0.6 + 1 = 0.7. A fish
    // shown as a species is always 1.
    fish.node().setScale(kept ? kept->size / species->m_SizeMax * span - span + 1 : 1);
    const FishType type = moveTypeOf(fish);
    if (type == FishType::Walk || type == FishType::Stop)
        fish.node().setLocalPosition(
            {pointInWater().x, between({GameConstant::AQUA_SIZE_FLOOR, GameConstant::AQUA_SIZE_WALKLIMIT})});
    else
        fish.node().setLocalPosition(type == FishType::None ? Vec2{0, 0} : pointInWater());
    drawInBand(fish, Random::range(0, 2) == 0 ? farBand : nearBand);
    fish.FishChangeSilhouettes(false);
    if (kept)
        gameManager().m_Aqua->CheckAquaFoodFish(fish);
    fish.FishSpawn(m_FadeTime);
    startBodyMotion(fish, type);
    return fish;
}

FishType AquaControl::moveTypeOf(const FishControl& fish) const
{
    // Still fish keep their own type even under an override, so they are not sent swimming.
    return m_OnlyMoveType == FishType::None || fish.m_Type == FishType::Stop ? fish.m_Type : m_OnlyMoveType;
}

void AquaControl::FreeMove(FishControl& fish)
{
    // A fish leaves only when the list is longer than the limit, as with 25 fish for 20 places.
    // Otherwise nobody needs its place, and it swims on however long it has been there.
    if (fish.m_SpawnTime >= GameConstant::AQUA_SPAWN_TIME && int(m_FishList->size()) > m_FishLimit)
        start(FishDestroy(fish, 1));
    else
        move(fish);
}

void AquaControl::FixedMove(FishControl& fish)
{
    // Set before the move, so that the end of this one move already leads to the departure.
    fish.m_MoveCallback = [this, &fish] { start(FishDestroy(fish, 0.1f)); };
    move(fish);
}

void AquaControl::move(FishControl& fish)
{
    const float time = fish.m_FishParams->m_Speed * between(GameConstant::AQUA_FISH_SPEED);
    switch (moveTypeOf(fish)) {
    case FishType::Slow:
    case FishType::Floating:
        return swim(fish, pointNear(fish.node().localPosition(), 0.5f), time, PathType::CatmullRom);
    case FishType::Active: return swim(fish, pointInWater(), time, PathType::CatmullRom);
    case FishType::Walk: return walk(fish, time);
    case FishType::Maguro: return dashAcross(fish, pointInWater().y);
    case FishType::Stop: start(fish.FishWait(between(GameConstant::AQUA_FISH_WAIT))); return;
    case FishType::None: return;
    }
}

void AquaControl::keepInside()
{
    for (const Ref<FishControl>& fish : m_SpawnFishList) {
        // A Maguro's path runs beyond the glass on purpose, and holding it to the edge would pull
        // it into view.
        if (!fish->m_FishActive || moveTypeOf(*fish) == FishType::Maguro)
            continue;
        const float x = fish->node().localPosition().x;
        fish->node().setLocalX(std::clamp(x, -halfWidth(), halfWidth()));
        if (m_AquaType == AquaType::Free && fish->m_IsMoving) { // it may have been heading for the old edge
            // The old tween is ended first, or two of them would pull the fish to different
            // targets.
            fish->m_MoveTweener.kill();
            fish->m_IsMoving = false;
            move(*fish);
        }
    }
}

void AquaControl::RemoveFishList(const std::string& id)
{
    if (m_AquaType != AquaType::Free)
        return;
    for (const Ref<FishControl>& fish : m_SpawnFishList) {
        if (fish->m_GUID != id)
            continue;
        removeFirst(*m_FishList, fish->m_GUID);
        // The list can be walked while departures start, because FishDestroy erases from it only
        // after its waits.
        if (fish->m_FishActive) // else it is already on its way out
            start(FishDestroy(fish, 1));
    }
}

// Takes its own Ref, since the list entry it was started from is erased before the end. The place
// is freed after the given time and one second more, so 1.1 seconds for a Fixed tank.
Routine AquaControl::FishDestroy(Ref<FishControl> fish, float time)
{
    // Cleared before any wait, so that a move ending meanwhile starts neither another move nor a
    // second departure.
    fish->m_MoveCallback = nullptr;
    for (const Ref<ClipPlayer>& effect : fish->m_Effects)
        effect->node().hide();
    fish->FishDestroy(time);
    co_await seconds(time);
    fish->stopMove();
    co_await seconds(1);
    removeFirst(m_SpawnFishList, fish);
    fish->node().destroy();
    // The place is free and the id may be listed again, so LifeCycle has to look afresh.
    m_SpawnListEmpty = false;
}
