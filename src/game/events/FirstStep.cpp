/*
 * Puts the stage back to where the story flags say the player stands. The constructor collects the
 * step tables of the chapters under their stems, and those steps move the flags on as the story is
 * played. Init adds no flags itself; it lays out characters, props, goals, map icons and walls to
 * match the ones it finds, so a step that changes the stage for good needs its counterpart here.
 */
#include "game/events/FirstStep.h"

#include "game/events/Verbs.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMiniMap.h"

using namespace scene;

namespace {

// Until the pig comes along, the player is walled in at home and only the scenes save.
void keepPigAtHome(const std::string& stage)
{
    mapIcon(stage);
    // setOffTogether lifts this again once the pig follows the player.
    saveData().m_SavePause = true;
    pigStandIn("Pig001-1");
    chara("Player").ChangePig(false);
    showBlocks("EventWall_01", true);
}

void arrangeFirstMorning()
{
    keepPigAtHome("TutorialEvent000");
    icon("Pig001-1", Icon::Event);
    chara("Player").ChangeAccessory(false);
    markFish("Fish900", false);
    gameManager().SetPlayerPosition(prop("GameStart").position());
    gameMain().GetInside("MyHouse")->show();
    showProp("WalkingHint");
    ui().m_Header->m_MiniMap->node().hide();
}

void arrangeStage()
{
    // The three home stages return early, which leaves the wall up. The later ones fall through to
    // the last line, which takes it down.
    if (hasFlag("TutorialEvent000"))
        return arrangeFirstMorning();
    if (hasFlag("TutorialEvent001")) {
        keepPigAtHome("TutorialEvent001");
        restoreGoal("釣りをしてみよう");
        return markFish("Fish900");
    }
    if (hasFlag("TutorialEvent002")) {
        keepPigAtHome("TutorialEvent002");
        restoreGoal("もう1度魚を釣ってみよう");
        return markFish("Fish901");
    }

    if (hasAnyFlag({"TutorialEvent003", "TutorialEvent003a"})) {
        leadTo("TutorialEvent004");
        restoreGoal("ヌシの影を追いかけよう");
        showProp("TutorialBridgeEvent01");
    } else if (hasFlag("TutorialEvent004")) {
        mapIcon("TutorialEvent004");
        restoreGoal("壊れた橋を直そう");
        // The same event that setOutToEarnRepairs leaves behind, so a restart matches play.
        setNowEvent("TutorialEvent004h");
    } else if (hasAnyFlag({"TutorialEvent005", "TutorialEvent005a"})) {
        mapIcon("TutorialEvent006");
        restoreGoal("ヌシに挑戦しよう");
        setNowEvent("TutorialEvent006z");
        markFish("Fish902");
    } else if (hasFlag("TutorialEvent006")) {
        leadTo("TutorialShop001");
        restoreGoal("しおかぜタウンに行ってみよう！");
        showProp("TutorialShopEvent001");
        setNowEvent("TutorialEvent006e");
    } else if (!hasFlag("FirstTutorialComplete")) {
        // With none of these flags, as before the opening adds TutorialEvent000, nothing is laid
        // out and the wall is left as it is.
        return;
    }
    showBlocks("EventWall_01", false);
}

void arrangeShrineChild()
{
    if (hasFlag("InariYoujoEvent001")) {
        show("Youjo01");
    } else if (hasFlag("InariYoujoEventComplete")) {
        hide("Youjo01");
        show("Mob108");
    }
}

void arrangeLastChapter()
{
    // Any of these flags means that the call is past, so it is not set up again after the ending.
    const bool called = hasAnyFlag(
        {"MainStoryLastBoss001", "MainStoryLastBoss001a", "MainStoryLastBoss002", "MainStoryLastBossComplete"});
    if (hasFlag("MainStoryEnding001Complete") && !called) {
        mapIcon("MainStoryLastBoss001");
        icon("Master10", Icon::Event);
        hide("Master01");
        show("Master10");
        setTalk("Master10", 1);
        setTalk("Breeder01", FirstStep::certificateTalk); // the ending may have been cut short
    } else if (hasFlag("TutorialBuildingEventComplete")) {
        show("Architect04");
    }

    if (called)
        hide("Mob118");
    if (hasAnyFlag({"MainStoryLastBoss001", "MainStoryLastBoss001a"})) {
        mapIcon("MainStoryLastBoss002");
        showProp("LastBossTombstone001");
    } else if (hasFlag("MainStoryLastBoss002")) {
        openSpawner("Boss06", "Boss06a");
    }
}

} // namespace

// No stem here is contained in another, so a longer name cannot be claimed by a shorter one.
FirstStep::FirstStep()
    : EventScript({STEM(IntroEvent001), STEM(TutorialEvent001), STEM(TutorialEvent002), STEM(TutorialEvent003),
                   STEM(TutorialEvent004), STEM(TutorialEvent005), STEM(TutorialEvent006), STEM(Letter001),
                   STEM(MainStoryEnding001), STEM(MainStoryEnding002), STEM(MainStoryLastBoss001),
                   STEM(MainStoryLastBoss002), STEM(MainStoryLastBoss003), STEM(MainStoryLastBoss004)})
{
}

void FirstStep::Init()
{
    arrangeStage();
    // takeLetter hides the letter when it is picked up; the flag keeps it hidden at later starts.
    if (hasFlag("GetLetter"))
        hideProp("Letter01");
    arrangeShrineChild();
    arrangeLastChapter();
}
