/*
 * Runs the first boss's scenes and keeps a chain of flags that tells how far the hunt has come:
 * sent, seen, perhaps lostOnce, then caught. BossEvent001() binds the step names to the routines;
 * beginHunt() opens the lair and admireCatch() closes it again. Init() reads the same flags and
 * puts the trigger, icons, goal and spawner back to match them, so a change to what beginHunt()
 * sets up for the hunt belongs in both places.
 */
#include "game/story/BossEvent.h"

#include "engine/animation/ClipPlayer.h"
#include "game/events/Verbs.h"
#include "game/fishing/FishingControl.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PlayerControl.h"
#include "game/story/BoatEvent.h"
#include "game/story/StoryFish.h"

using namespace scene;

namespace {

constexpr story::Boss chapterBoss = story::bossOf("Fish800");
constexpr auto boss = chapterBoss.fish, waters = chapterBoss.group, lair = chapterBoss.spawner,
               trigger = "BossEvent001-1";
// The trigger prop and the first flag share one spelling: hideProp() takes the one, the flag calls
// the other.
constexpr auto sent = "BossEvent001-1", seen = "BossEvent001-2", lostOnce = "BossEvent001-3";
constexpr auto caught = "BossEvent001Complete";

// Takes the text id by value, so that the coroutine's frame still owns it after a suspension.
Routine stopAndSay(std::string textId)
{
    player().m_Move->ScreenTouchUp(player());
    co_await say(textId);
}

Routine bossLeaps()
{
    const Ref<Node> spectacle = prop("BossEventFish001");
    face("Player", Up);
    co_await begin();
    co_await cameraTo(spectacle->position());
    spectacle->show();
    playClip(spectacle->child("Wave"));
    co_await seconds(3);
    playClip(spectacle->child("Boss_Fish_001"));
    playClip(*spectacle);
    co_await seconds(3.5f);
    co_await cameraBack();
    spectacle->get<ClipPlayer>().stop();
    spectacle->hide();
    co_await say("BossEvent02");
}

Routine beginHunt()
{
    co_await breakOff();
    stopMusic(1);
    co_await fadeIn();
    turnBoat(Up);
    unlockSpawner(waters, lair);
    angling().AreaFishActive(waters);
    co_await fadeOut();
    music("bgm_area07");
    eventOff();
    removeMapIcon("BossEvent001a");
    mapIcon("BossEvent001b");
    hideProp(trigger);
    markFish(boss);
    goal("ヌシを釣り上げよう!");
    BoatEvent::buildersWait(false);
    setTalk("Pod01", 2);
    setTalk("Tetra01", 8);
    notePosition();
    // Closes the first boat's stage: for number 1, launched() is flag(4), which drops to step 3
    // and gives "BoatEvent001-3".
    advanceFlag("BoatEvent001-3", "BoatEvent001Complete");
    advanceFlag(sent, seen);
    save(false);
}

Routine admireCatch()
{
    closeSpawner(waters, lair);
    co_await begin();
    afterBossCatch();
    stopMusic(1);
    co_await blink();
    music("bgm_opening01");
    co_await zoomIn();
    eventOn(); // the closing result has given the controls back
    co_await say("BossEvent04");
}

void takeHeart()
{
    angling().m_SpawnPause = false;
    advanceFlag(seen, lostOnce);
}

void bringBossHome()
{
    removeMapIcon("BossEvent001a");
    removeMapIcon("BossEvent001b");
    // The boss may be caught at the first try or after a loss, so either flag has to lead to
    // caught.
    advanceFlag(seen, caught);
    advanceFlag(lostOnce, caught);
    addFlag("TutorialBuildingEvent002-1");
    goalOff();
    hideProp("TutorialBuilding02");
    fire("BuildingTutorial002a");
}

} // namespace

BossEvent::BossEvent() : EventScript({STEM(BossEvent001)}) {}

void BossEvent::Init()
{
    if (hasAnyFlag({seen, lostOnce, caught}))
        hideProp(trigger);
    if (hasFlag(sent)) {
        mapIcon("BossEvent001a");
        restoreGoal("荒れた海を越えよう！");
    } else if (hasAnyFlag({seen, lostOnce})) {
        mapIcon("BossEvent001b");
        restoreGoal("ヌシを釣り上げよう！");
        openSpawner(waters, lair);
        markBoss(waters, lair, boss);
    }
}

Steps BossEvent::BossEvent001()
{
    return {
        {"a", [] { return stopAndSay("BossEvent01"); }},
        {"b", bossLeaps},
        {"c", beginHunt},
        {"d1", admireCatch, Fired::ByGame},
        {"d2", [] { return stopAndSay("BossEvent03"); }, Fired::ByGame},
        {"d3", takeHeart},
        {"e", bringBossHome},
        {"z", [] { return stopAndSay("BossEvent05"); }, Fired::ByGame},
    };
}
