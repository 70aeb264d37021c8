// Which spawners' fish are on the stage. Hidden fish are only faded out, and stay in their spawners.
#include "game/fishing/FishingControl.h"

#include "game/Hubs.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/stage/GameMain.h"

namespace {

constexpr float FadeTime = 0.5f;

// The marker follows the same switch as the fish. A fish that is hidden also stops moving, but it
// is not removed from its spawner's lists.
void showFish(FishControl& fish, bool shown)
{
    fish.showMarker(shown);
    if (shown) {
        fish.FishSpawn(FadeTime);
    } else {
        fish.FishDestroy(FadeTime);
        fish.stopMove();
    }
}

void appendSpecies(const FishSpawner& spawner, const std::string& fishId, std::vector<Ref<FishControl>>& fishes)
{
    // Deep fish are left out, so neither form of GetFishes returns them.
    for (FishControl* fish : spawner.normalFish()) {
        if (fish->m_FishParams->m_ID == fishId)
            fishes.emplace_back(fish);
    }
}

} // namespace

// Collected anew from the stage at each call, with locked spawners included; callers that must
// respect the lock test it themselves.
std::vector<FishSpawner*> FishingControl::stageSpawners()
{
    std::vector<FishSpawner*> spawners;
    for (const Ref<Node>& group : gameMain().m_FishSpawnerList) {
        for (const Node* child : group->children()) {
            if (FishSpawner* spawner = child->tryGet<FishSpawner>())
                spawners.push_back(spawner);
        }
    }
    return spawners;
}

void FishingControl::AreaFishActive(const std::string& areaId)
{
    showArea(areaId, true);
}

void FishingControl::AreaFishAdd(const std::string& areaId)
{
    showArea(areaId, false);
}

void FishingControl::showArea(const std::string& areaId, bool hideOthers)
{
    // One area has its fish looked up under another area's name.
    auto spawners = gameMain().GetFishSpawnerList(areaId == "AreaEX8" ? "Area05" : areaId);
    // An area without spawners changes nothing: the fish on show and the current spawner lists
    // stay as they were.
    if (spawners.empty())
        return;
    // The first spawner becomes the current one until a bite picks another. It is taken before the
    // list is moved from.
    m_FishSpawner = spawners.front();
    m_FishSpawnerList = std::move(spawners);
    // The hiding covers the whole stage, this area's own fish included, so it is started ahead of
    // the loop that shows them.
    if (hideOthers)
        start(AllFishActive(false));

    for (const Ref<FishSpawner>& spawner : m_FishSpawnerList) {
        // A locked spawner is passed over here and in AllFishActive, so its fish are neither shown
        // nor hidden by a change of area.
        if (spawner->m_SpawnLock)
            continue;
        // Only the normal fish count as a stock. A spawner that has none is filled instead of
        // faded in.
        if (spawner->normalFish().empty()) {
            start(spawner->FishSpawn(false));
            continue;
        }
        for (FishControl* fish : spawner->allFish())
            showFish(*fish, true);
    }
    refreshRadar();
}

// Adds a single spawner to the present list without hiding anything. m_FishSpawner is not changed,
// so an attempt's refill does not move here until a fish of this spawner bites.
void FishingControl::SpawnerFishActive(const std::string& areaId, const std::string& spawnerId)
{
    const auto spawners = gameMain().GetFishSpawnerList(areaId);
    const auto found = std::find_if(spawners.begin(), spawners.end(), [&](auto& s) { return s->name() == spawnerId; });
    if (found == spawners.end())
        return;
    FishSpawner& spawner = **found;
    // Listed before the lock is tested, so GetFishes can find the fish of a locked spawner by its
    // name as well.
    m_FishSpawnerList.emplace_back(spawner);
    if (spawner.m_SpawnLock)
        return;
    if (spawner.normalFish().empty())
        start(spawner.FishSpawn(false));
    for (FishControl* fish : spawner.normalFish())
        fish->FishSpawn(FadeTime);
    refreshRadar();
}

Routine FishingControl::AllFishActive(bool active)
{
    for (const FishSpawner* spawner : stageSpawners()) {
        if (spawner->m_SpawnLock)
            continue;
        for (FishControl* fish : spawner->allFish())
            showFish(*fish, active);
    }
    // A caller that awaits this routine goes on after the fade; one that only starts it, like
    // showArea, does not wait.
    co_await seconds(FadeTime);
}

// It waits for the spawners themselves: a wait of the same length would end just before they are empty.
Routine FishingControl::AllFishDestroy()
{
    // All removals are started before the first is awaited, so they overlap and the wait is as
    // long as the slowest, not the sum of them.
    std::vector<RoutineHandle> removals;
    for (FishSpawner* spawner : stageSpawners())
        removals.push_back(start(spawner->FishAllDestroy()));
    for (const RoutineHandle& removal : removals)
        co_await removal;
}

// It looks through the whole stage, since the fish of spawners outside the present list may be shown too.
void FishingControl::SetFishSpawner(const FishControl& fish)
{
    // Deep fish are searched too, since they can be hooked like the others. If no spawner holds
    // the fish, the current one is kept.
    for (FishSpawner* spawner : stageSpawners()) {
        if (contains(spawner->allFish(), &fish))
            m_FishSpawner = spawner;
    }
}

std::vector<Ref<FishControl>> FishingControl::GetFishes(const std::string& fishId) const
{
    std::vector<Ref<FishControl>> fishes;
    // Before any area has been shown there is no current spawner, and the result is empty.
    if (m_FishSpawner)
        appendSpecies(*m_FishSpawner, fishId, fishes);
    return fishes;
}

std::vector<Ref<FishControl>> FishingControl::GetFishes(const std::string& spawnerId, const std::string& fishId) const
{
    std::vector<Ref<FishControl>> fishes;
    // Only spawners of the present list are searched, not the whole stage.
    for (const Ref<FishSpawner>& spawner : m_FishSpawnerList) {
        if (spawner->name() == spawnerId)
            appendSpecies(*spawner, fishId, fishes);
    }
    return fishes;
}
