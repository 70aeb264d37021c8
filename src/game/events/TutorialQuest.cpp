/*
 * Leads the quest tutorial through the flags QuestTutorial001, 002 and 003 to
 * QuestTutorialComplete, each replacing the one before. The first script plays at the board and
 * ends with the quest on offer; the second starts when the game reports that it was accepted and
 * ends with the way to the boatyard. Init has a branch for each unfinished stage and rebuilds the
 * icons, goal and figures that the steps had left, so a change to what a step leaves behind
 * usually needs its match there.
 */
#include "game/events/TutorialQuest.h"

#include "data/player/PlayerData.h"
#include "engine/physics/CircleCollider.h"
#include "game/economy/QuestControl.h"
#include "game/economy/UIQuest.h"
#include "game/events/Verbs.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"

using namespace scene;

namespace {

constexpr auto boardPig = "Pig001-6", ropePig = "Pig001-7";
constexpr auto walkingGiver = "Man02a", giver = "Man02";
constexpr auto boardTrigger = "TutorialQuestEvent";
constexpr auto tutorialQuest = "TutorialMission001";
constexpr auto acceptQuest = "掲示板で依頼を受けよう！", report = "魚を釣って依頼主に報告しよう";
constexpr int questBook = 6;
constexpr int nextQuestTalk = 2; // after a restart in mid-reward, only handing in another quest starts it again
constexpr int partingCoins = 270;

QuestControl& quests()
{
    return *gameMain().m_Quest;
}

// Turns off the collider and not the prop, so the board's mark stays in view but contact with it
// no longer starts the scene. The collider goes first, so that the prop does not appear while
// still armed.
void disarmBoardTrigger()
{
    prop(boardTrigger).get<CircleCollider>().setEnabled(false);
    showProp(boardTrigger);
}

// Used for both stages in which the quest exists. The quests are made before the giver's state is
// looked up, because the result is dereferenced at once. None gives him talk 1 and Clear gives him
// nextQuestTalk; a quest at another step leaves his talk as it is.
void restoreQuest()
{
    show(giver);
    quests().CreateQuest(tutorialQuest);
    quests().ReCreateQuest();
    const PlayerData::QuestStep step = playerData().GetPlayerQuestStateCharaID(giver)->m_Step;
    if (step == PlayerData::QuestStep::None)
        setTalk(giver, 1);
    else if (step == PlayerData::QuestStep::Clear)
        setTalk(giver, nextQuestTalk);
}

// Pod01 and Pod01a take turns: one is shown exactly when the other is hidden. Init keeps the yard
// closed until the tutorial is complete.
void openBoatyard(bool open)
{
    actor("Pod01").setShown(open);
    actor("Tetra01").setShown(open);
    actor("Pod01a").setShown(!open);
}

Routine pigAtBoard()
{
    eventOn();
    hideProp(boardTrigger);
    addFlag("PreLimitQuest");
    stopGuide();
    stopMusic(1);
    co_await fadeIn();
    speaker(boardPig);
    warpTo(boardPig, "Left");
    co_await raiseCurtain();
    co_await talk(boardPig, 1, true);
}

Routine explainQuests()
{
    co_await breakOff();
    co_await book(questBook);
}

Routine giverWalksUp()
{
    speaker(walkingGiver);
    face("Player", Up);
    face(boardPig, Up);
    co_await begin();
    show(walkingGiver);
    // Half a unit to the left of the player: with the player at x 3, he stops at x 2.5. That is
    // why the player and the pig turn Left afterwards.
    co_await walk(walkingGiver, where("Player") - Vec2(0.5f, 0), 1.4f, "Left");
    face("Player", Left);
    face(boardPig, Left);
    co_await talk(walkingGiver, 1, true);
}

Routine giverPostsQuest()
{
    co_await begin();
    co_await fadeIn();
    playSound("wait");
    place(walkingGiver, prop("TutorialQuestEvent001").position());
    warpTo(walkingGiver, "Bottom");
    hide(boardPig);
    chara("Player").ChangePig(true);
    show("Pig");
    meanwhile(pigWarp(Right));
    face("Pig", Up);
    co_await seconds(1);
    co_await fadeOut();
    co_await talk(walkingGiver, 2);
}

Routine giverStepsAside()
{
    co_await begin();
    co_await walk(walkingGiver, prop("TutorialQuestEvent002").position(), 1.4f, "Left");
    hide(walkingGiver);
    // The walking figure gives way to the one whose id the quest state is stored under, and whom
    // restoreQuest brings back after a restart.
    show(giver);
    dropText();
    changeMusic("bgm_area03");
    quests().CreateQuest(tutorialQuest);
    eventOff();
    disarmBoardTrigger();
    goal(acceptQuest);
    notePosition();
    advanceFlag("QuestTutorial001", "QuestTutorial002");
    save(false);
}

void questAccepted()
{
    guideTo("QuestTutorial003");
    removeMapIcon("QuestTutorial001");
    hideProp(boardTrigger);
    icon(giver, Icon::Event);
    restoreGoal(report);
    advanceFlag("QuestTutorial002", "QuestTutorial003");
    save(false);
}

Routine giverThanks()
{
    eventOn();
    warpTo(giver, "Bottom");
    meanwhile(pigWarp(Right));
    pairFaces(Up);
    co_await say("TutorialQuest006a");
}

// The rope must not be saved before the flag that says that it has been given.
void beginReward()
{
    // Stays set through the whole reward, over several talks and a fade, until setOutForBoatyard
    // clears it.
    saveData().m_SavePause = true;
    stopGuide();
    icon(giver, Icon::None);
}

void takeRope()
{
    give("Parts03");
    playSound("itemget");
}

Routine pigWondersAtRope()
{
    co_await begin();
    stopMusic(1);
    co_await fadeIn();
    stopGuide();
    speaker(ropePig);
    hide(giver);
    pigStandIn(ropePig);
    chara("Player").ChangePig(false);
    warpTo(ropePig, "Right");
    co_await raiseCurtain();
    co_await talk(ropePig, 1, true);
}

// InitQuest is waited for before saving, so that the save holds the board as it leaves it.
Routine SaveInvoke()
{
    co_await quests().InitQuest();
    ui().m_Quest->m_Reset->show();
    ui().m_Header->CheckQuestInfo();
    save(false);
}

// Lifts the pause on saves and advances the flags with no wait in between, so the rope, the coins
// and the flag reach the save together. SaveInvoke is started after the flags, since it is what
// writes them; it is not waited for, and idle may come before its save.
void setOutForBoatyard()
{
    changeMusic("bgm_area03");
    removeMapIcon("QuestTutorial003");
    removeMapIcon(giver);
    chara("Player").ChangePig(true);
    pigFollows(ropePig);
    mapIcon("BoatEvent001");
    showProp("BoatEvent001MarkerIcon");
    guideTo("BoatEvent001Marker");
    goal("ボート工房に行ってみよう！");
    icon("Tetra01", Icon::Event);
    ui().m_Header->m_Quest->show();
    openBoatyard(true);
    prop("WorkBenchi").child("Boat00").show();
    saveData().m_SavePause = false;
    playerData().AddMoney(partingCoins);
    gameManager().refreshMoneyLabels();
    notePosition();
    advanceFlag("QuestTutorial003", "QuestTutorialComplete");
    advanceFlag("PreLimitQuest", "LimitQuest");
    addFlag("BoatEvent001-1");
    meanwhile(SaveInvoke());
    idle();
}

} // namespace

// QuestTutorial002 has no script: it is the stage in which the quest hangs on the board and the
// game waits for the player to accept it.
TutorialQuest::TutorialQuest() : EventScript({STEM(QuestTutorial001), STEM(QuestTutorial003)}) {}

void TutorialQuest::Init()
{
    if (hasFlag("QuestTutorial001")) {
        leadTo("QuestTutorial001");
        restoreGoal("掲示板を探そう");
        showProp(boardTrigger);
        // Restores what the shop script left at its end: the player without the pig, and the pig
        // waiting at the board.
        chara("Player").ChangePig(false);
        pigStandIn(boardPig);
    } else if (hasFlag("QuestTutorial002")) {
        mapIcon("QuestTutorial001");
        disarmBoardTrigger();
        restoreGoal(acceptQuest);
        restoreQuest();
    } else if (hasFlag("QuestTutorial003")) {
        mapIcon("QuestTutorial003");
        restoreGoal(report);
        icon(giver, Icon::Event);
        restoreQuest();
    }
    if (!hasFlag("QuestTutorialComplete"))
        openBoatyard(false);
}

Steps TutorialQuest::QuestTutorial001()
{
    return {
        {"a", pigAtBoard},    {"b", explainQuests},     {"c", resume, Fired::ByGame},
        {"cc", giverWalksUp}, {"ccc", giverPostsQuest}, {"d", giverStepsAside},
    };
}

Steps TutorialQuest::QuestTutorial003()
{
    return {
        {"a", questAccepted, Fired::ByGame},
        {"aa", giverThanks, Fired::ByGame},
        {"aaa", beginReward},
        {"b", takeRope},
        {"c", pigWondersAtRope},
        {"d", [] { ask("わかんない", "？？？"); }},
        {"e", answered},
        {"f", setOutForBoatyard},
    };
}
