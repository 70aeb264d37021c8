// What the tutorial's and the story's fish set off. Each hook goes by the species that last reached the line.
#include "game/fishing/FishingControl.h"

#include "data/master/AreaData.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/UIFishing.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/story/StoryFish.h"
#include "game/ui/UIManager.h"

namespace {

// The story is waiting for a fish while one of its flags is set.
constexpr std::pair<std::string_view, std::string_view> Hunts[] = {
    {"Fish900", "TutorialEvent001"},    {"Fish901", "TutorialEvent002"},   {"Fish902", "TutorialEvent005"},
    {"Fish800", "BossEvent001-2"},      {"Fish800", "BossEvent001-3"},     {"Fish801", "MainStoryRyu005"},
    {"Fish802", "MainStoryManbou004b"}, {"Fish803", "MainStoryShark003"},  {"Fish210", "MainStoryShark002"},
    {"Fish210", "MainStoryShark002a"},  {"Fish210", "MainStoryShark002b"},
};

// The fish whose bite calls for the boss music, and whose end brings the area's back. The penguin is not among them.
constexpr std::string_view BossMusicFish[] = {"Fish036", "Fish136", "Fish229", "Fish279", "Fish280",
                                              "Fish800", "Fish801", "Fish802", "Fish803", "Fish805"};

bool hasBossMusic(std::string_view fishId)
{
    return contains(BossMusicFish, fishId);
}

// A species with several rows counts as hunted while any one of its flags is set, so Fish210
// qualifies through three different flags. The flags are read afresh at each call, and the answer
// can change once an event has run.
bool isHunted(std::string_view fishId)
{
    return std::any_of(std::begin(Hunts), std::end(Hunts),
                       [&](auto& hunt) { return hunt.first == fishId && hasFlag(hunt.second); });
}

void run(std::string_view eventId)
{
    eventControl().CheckEvent(std::string(eventId));
}

void resumeAreaMusic()
{
    gameManager().ChangeAreaBGM(gameMain().GetArea(playerData().GetLastAreaID())->m_Value.at(0));
}

// Locks each spawner of that name in the list; a name that is not there changes nothing.
void lockSpawner(std::string_view list, std::string_view name)
{
    for (const Ref<FishSpawner>& spawner : gameMain().GetFishSpawnerList(list)) {
        if (spawner->name() == name)
            spawner->m_SpawnLock = true;
    }
}

bool isSecondLesson()
{
    return eventControl().m_NowEvent == "TutorialEvent002f";
}

} // namespace

void FishingControl::FishingEvent()
{
    const std::string& id = m_FishTargetName;
    if (id == "Fish902")
        ui().m_Fishing->showCancel(false);
    // Fish902 is named apart because it is missing from BossMusicFish. The hooks that end an
    // attempt test that table alone, so none of them brings the area's music back for it.
    if (id == "Fish902" || hasBossMusic(id))
        start(gameManager().ChangeBGM("bgm_boss01", GameManager::NoFade));
    if (id == "Fish900") {
        if (isHunted(id))
            run("TutorialEvent001z");
        if (isSecondLesson())
            m_SpawnPause = false;
    }
}

void FishingControl::ClearEvent()
{
    const std::string& id = m_FishTargetName;
    // Fish805 keeps the boss music when it is caught, whereas FaildEvent and CancelEvent do
    // restore the area's.
    if (hasBossMusic(id) && id != "Fish805")
        resumeAreaMusic();
    // A caught boss stops further spawns and holds the result back. ResultEvent lifts that hold,
    // and for a boss it does so only if the hunt's flag is still set by then.
    if (const story::Boss* boss = story::findBoss(id)) {
        hold(true);
        lockSpawner(boss->group, boss->caught);
    } else if (id == "Fish900") {
        m_SpawnPause = true;
    } else if (id == "Fish901") {
        // This lowers the figure in the shared area data itself, by one for each catch, so
        // everything that reads that instance sees the smaller limit.
        --AreaData::m_Instance->m_AreaParams.at(1)->m_MaxSpawn;
        if (!m_LevelUp) // else the level-up runs it
            run("TutorialEvent003a");
    } else if (id == "Fish210" && isHunted(id)) {
        catchDecoy();
    }
}

// Reached from ClearEvent while Fish210 is hunted, and needs m_LastHooked to be filled, since the
// spawner's name comes from there. The hold comes before the check of the list, so a Fish210 from
// outside Boss04 is held too, but sets no flag, removes no icon and locks no spawner.
void FishingControl::catchDecoy()
{
    const std::string& name = m_LastHooked.value().m_SpawnerName;
    hold(true);
    if (!contains(gameMain().GetFishSpawnerList("Boss04"), m_FishSpawner))
        return;
    playerData().AddEventFlag("MainStoryShark002_" + name);
    for (const story::Decoy& decoy : story::decoys) {
        if (decoy.spawner == name)
            start(eventControl().DeleteTargetMapIcon(decoy.caughtOff));
    }
    lockSpawner("Boss04", name);
}

void FishingControl::FaildEvent()
{
    const std::string& id = m_FishTargetName;
    if (hasBossMusic(id))
        resumeAreaMusic();
    // Only the first of the two Fish800 flags leads to this event; under BossEvent001-3 alone the
    // loss just brings the music back.
    if (id == "Fish800" && hasFlag("BossEvent001-2"))
        run("BossEvent001d2");
    if (id == "Fish902") {
        m_SpawnPause = true;
        run("TutorialEvent006b");
    }
}

void FishingControl::CancelEvent(bool isTarget)
{
    const std::string& id = m_FishTargetName;
    // Taken before any event runs, so that what the event does to the flags cannot alter the
    // choice at the end.
    const bool hunted = isHunted(id);
    if (hasBossMusic(id))
        resumeAreaMusic();
    if (id == "Fish800" && isTarget && hasFlag("BossEvent001-2"))
        run("BossEvent001d2");
    // A fish that the story still waits for gets its icon back. Fish900 falls through to the
    // second branch only when its own flag is clear, and then spawning resumes if the second
    // lesson is on.
    if (hunted)
        markFish(id);
    else if (id == "Fish900" && isSecondLesson())
        m_SpawnPause = false;
}

void FishingControl::ResultEvent()
{
    const std::string& id = m_FishTargetName;
    if (id == "Fish900") {
        run("TutorialEvent002a");
    } else if (id == "Fish210" && isHunted(id)) {
        hold(false);
        run("MainStoryShark002#");
    } else if (const story::Boss* boss = story::findBoss(id); boss && isHunted(id)) {
        run(boss->sequel);
        hold(false);
    }
}

// The two switches move together: ClearEvent and catchDecoy set them, ResultEvent clears them.
void FishingControl::hold(bool held)
{
    m_SpawnPause = m_ResultLimit = held;
}

void FishingControl::markFish(const std::string& fishId) const
{
    for (const Ref<FishControl>& fish : GetFishes(fishId))
        fish->m_EventIcon->show();
}
