/*
 * Keeps a fishing spot stocked. FishSpawn drops the records of vanished fish, then tops up two
 * lists, the normal fish from the spot's own area and the deep fish from "AreaDeep". Each new fish
 * gets a species by weighted draw, a random place, its marks and a fade-in, and restarts the
 * FreeMove loop if the spot is visible. Only normal fish roam or are cleared by FishAllDestroy.
 * Init must run before FishSpawn, which does nothing without the area's data.
 */
#include "game/fishing/FishSpawner.h"

#include "base/Number.h"
#include "base/Random.h"
#include "data/GameConstant.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishingControl.h"
#include "game/stage/GameMain.h"

namespace {

// Both the fades and the waits for them use this, so a routine resumes when its fish have finished
// fading.
constexpr float FadeTime = 0.5f;
constexpr float FreeMovePeriod = 15;
// Where the marks stand above a fish, in art pixels: the event and quest marks, then the level; higher on a deep fish.
constexpr FishSpawner::MarkPlaces ShallowMarks{{0, 68}, {0, 32}}, DeepMarks{{-6, 98}, {-6, 58}};

// A record can outlive its fish, whose node may be destroyed elsewhere, so lists are read through
// this test.
bool isGone(const FishSpawner::SpawnFish& record)
{
    return !record.m_FishControl || record.m_FishControl->node().isDestroyed();
}

void appendLiving(const std::vector<FishSpawner::SpawnFish>& records, std::vector<FishControl*>& fishes)
{
    for (const FishSpawner::SpawnFish& record : records) {
        if (!isGone(record))
            fishes.push_back(record.m_FishControl.get());
    }
}

} // namespace

void FishSpawner::declare(Fields& fields)
{
    FIELD(m_SpawnAreaList);
    FIELD(m_DeepSpawnMax);
    FIELD(m_SpawnLock);
    OPTIONAL_FIELD(m_EventObject);
    OPTIONAL_FIELD(m_QuestObject);
    OPTIONAL_FIELD(m_LevelObject);
}

void FishSpawner::Init()
{
    // The area is looked up by the node's name, so renaming the node in the scene changes which
    // fish it gets.
    m_AreaParam = AreaData::m_Instance->GetAreaParam(name());
}

Shared<FishData::FishParam> FishSpawner::SelectSpawnFish(const AreaData::AreaParam& group, float sprinkle)
{
    std::string winner;
    float best = -1;
    for (const AreaData::AreaFish& entry : group.m_AreaFishes) {
        // The weight is the floor of a draw up to 100, and the highest draw wins. Weight 80 draws
        // from 80 to 100 and weight 20 from 20 to 100, so the first wins about 87 times in 100,
        // not 80. Weights are therefore not shares and need not add up to 100.
        const float draw = Random::range(fishing::boostedWeight(entry.m_Percent, sprinkle), 100.0f);
        if (draw > best) {
            best = draw;
            winner = entry.m_FishID;
        }
    }
    // The winning entry is tried as a name first, then as an id.
    const auto named = FishData::m_Instance->GetFishParamName(winner);
    return named ? named : FishData::m_Instance->GetFishParam(winner);
}

Routine FishSpawner::FishSpawn(bool setEvent)
{
    if (!m_AreaParam)
        co_return;
    // Without this, vanished fish would still count towards the maximum. With a maximum of 5 and 3
    // living, two are made.
    FishDestroy();
    while (std::ssize(m_SpawnFishList) < m_AreaParam->m_MaxSpawn)
        m_SpawnFishList.push_back(create(*m_AreaParam, ShallowMarks, setEvent));
    while (std::ssize(m_SpawnDeepFishList) < m_DeepSpawnMax)
        m_SpawnDeepFishList.push_back(create(*AreaData::m_Instance->GetAreaParam("AreaDeep"), DeepMarks, setEvent));
    co_await seconds(FadeTime);
}

FishSpawner::SpawnFish FishSpawner::create(const AreaData::AreaParam& group, MarkPlaces marks, bool setEvent)
{
    const auto species = SelectSpawnFish(group, gameMain().m_Fishing->m_SprinkleEffect);
    // The upper bound is exclusive, so this is an index into the areas. It is kept in the record,
    // and the fish later roams within the same area.
    const int area = Random::range(0, int(m_SpawnAreaList.size()));

    Node& actor = species->m_Main.instantiate();
    actor.setPosition(pointIn(area));
    actor.setTag(GameConstant::STAGE_TAG_FISH);

    FishControl& fish = actor.get<FishControl>();
    fish.m_GUID = text::replace(Random::uniqueId(), "-", "");
    // The species must be set before addMarks, which reads the level from it.
    fish.m_FishParams = species;
    fish.m_SpawnerName = name();
    fish.FishChangeSilhouettes(true);
    fish.showMarker(true);
    addMarks(fish, marks, setEvent);
    fish.FishSpawn(FadeTime);

    // Stopping the old loop first keeps a single one running however many fish are made in a row.
    m_SpawnFreeMove.stop();
    if (node().isVisible())
        m_SpawnFreeMove = start(FreeMove());
    return {fish, area};
}

void FishSpawner::addMarks(FishControl& fish, MarkPlaces marks, bool setEvent) const
{
    const auto add = [&](const Template& kind, Vec2 place) -> Node& {
        // The marks hang under the fish's canvas, so they fade in and out with it.
        Node& mark = kind.instantiate(&fish.m_Canvas->node());
        mark.setAnchoredPosition(place);
        return mark;
    };
    fish.m_LevelIcon = add(m_LevelObject, marks.level);
    fish.m_QuestIcon = add(m_QuestObject, marks.sign);
    fish.m_EventIcon = add(m_EventObject, marks.sign);

    const int level = fish.m_FishParams->m_Lv;
    fish.m_LevelIcon->get<Label>().setText("<size=70%>Lv.</size>" + (level < 0 ? "???" : number::toText(level)));
    fish.m_EventIcon->setShown(setEvent);
}

Vec2 FishSpawner::pointIn(int area) const
{
    const Node& circle = *m_SpawnAreaList.at(size_t(area));
    const float radius = circle.get<CircleCollider>().radius();
    // The two offsets are drawn separately, so points fill the square around the circle: with
    // radius 2, a corner lies about 2.8 from the centre.
    return circle.position() + Vec2{Random::range(-radius, radius), Random::range(-radius, radius)};
}

// Meeting a fish that is called to the line ends it, until the next new fish starts it again.
Routine FishSpawner::FreeMove()
{
    while (true) {
        const int count = int(m_SpawnFishList.size());
        // With 5 records a round tries 0 to 4 moves, and with a single one none. The same fish may
        // be drawn twice. Nothing waits within a round, so the list cannot change under the
        // reference.
        for (int moves = Random::range(0, count); moves > 0; --moves) {
            const SpawnFish& record = m_SpawnFishList[size_t(Random::range(0, count))];
            if (isGone(record))
                continue;
            FishControl& fish = *record.m_FishControl;
            if (fish.m_IsBattle)
                co_return;
            // roamTo would drop the callback of a move under way, so a moving fish is left alone,
            // as is one that is fading out.
            if (!fish.m_IsMoving && fish.m_FishActive)
                fish.roamTo(pointIn(record.m_SpawnAreaNum));
        }
        co_await seconds(FreeMovePeriod);
    }
}

// Destroys no fish: it only forgets the records of those already gone.
void FishSpawner::FishDestroy()
{
    std::erase_if(m_SpawnFishList, isGone);
    std::erase_if(m_SpawnDeepFishList, isGone);
}

Routine FishSpawner::FishAllDestroy()
{
    // Stopped first, so that no fish is sent off while it fades. Roaming stays off until a new
    // fish is created.
    m_SpawnFreeMove.stop();
    for (FishControl* fish : normalFish())
        fish->FishDestroy(FadeTime);
    co_await seconds(FadeTime);
    // The list is read afresh, since fish may have been destroyed or added during the wait.
    for (FishControl* fish : normalFish())
        fish->node().destroy();
    m_SpawnFishList.clear();
}

std::vector<FishControl*> FishSpawner::normalFish() const
{
    std::vector<FishControl*> fishes;
    appendLiving(m_SpawnFishList, fishes);
    return fishes;
}

// Normal fish come first, then the deep ones. The pointers do not own the fish, so they should not
// be kept across a wait.
std::vector<FishControl*> FishSpawner::allFish() const
{
    std::vector<FishControl*> fishes = normalFish();
    appendLiving(m_SpawnDeepFishList, fishes);
    return fishes;
}
