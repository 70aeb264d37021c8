// After the shadow: the broken bridge, the battle that cannot be won, the way to town, and the letter.
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/events/EventControl.h"
#include "game/events/FirstStep.h"
#include "game/events/TextControl.h"
#include "game/events/Verbs.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishingControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIManager.h"

using namespace scene;

namespace {

// The bridge's id serves both to look up the unlock object and as the flag that goAfterMasterFish
// adds.
constexpr auto bridgePig = "Pig001-2", shorePig = "Pig001-3", townsman = "Man01";
constexpr auto bridge = "UnlockBridge002-1";
constexpr int catchHint = 1;

void showMasterFish(bool shown)
{
    for (const Ref<FishControl>& fish : angling().GetFishes("Fish902")) {
        fish->node().setShown(shown);
        fish->m_EventIcon->setShown(shown);
    }
}

Routine spotMasterFish()
{
    clearGuide();
    eventOn();
    co_await seconds(1);
    // The real fish are hidden while the prop plays the shadow, so that the two are not seen
    // together; they return once the camera is back.
    showMasterFish(false);
    co_await cameraTo(prop("TutorialEvent006Icon").position());
    const Ref<Node> shadow = prop("TutorialFishEvent02");
    shadow->show();
    playClip(shadow->child("Wave"));
    co_await seconds(3);
    playClip(*shadow);
    co_await seconds(2);
    co_await cameraBack();
    showMasterFish(true);
    face("Player", Up);
    // Not awaited, so the pig warps in while the line is already opening.
    meanwhile(pigWarp(Up));
    co_await say("TutorialFirst009a");
}

void headForBridge()
{
    guideTo("TutorialEvent004");
    advanceFlag("TutorialEvent003", "TutorialEvent003a");
    finish();
}

void offerBridgeRepair(bool offered)
{
    // findBridgeBroken turns the colliders off for the talk and setOutToEarnRepairs turns them on
    // again. Any new way out of that talk has to turn them on too, or the parts stay out of reach.
    for (const Ref<Node>& part : gameMain().GetUnlockObject(bridge))
        part->get<BoxCollider>().setEnabled(offered);
}

// The name is taken by value, so the routine holds its own copy through its waits.
Routine pigSpeaksUp(std::string standIn, int talkNumber)
{
    co_await raiseCurtain();
    co_await hop(standIn, 2, 0.35f);
    co_await talkTo(standIn, talkNumber);
}

Routine findBridgeBroken()
{
    eventOn();
    stopMusic(1);
    removeMapIcon("TutorialEvent004");
    clearGuide();
    // The pig and the player are put in place behind the fade; pigSpeaksUp lifts it.
    co_await fadeIn();
    pigStandIn(bridgePig);
    warpTo(bridgePig, "Right");
    face(bridgePig, Up);
    face("Player", Up);
    offerBridgeRepair(false);
    co_await pigSpeaksUp(bridgePig, 6);
}

Routine showTank()
{
    // The talk is broken off here and goes on in returnFromTank, which the game fires, so the two
    // must stay a pair.
    co_await breakOff();
    closeHint(catchHint);
    ui().m_AquaFooter->LockAquaSellFishButton(false);
    gameManager().ChangeAqua();
    co_await book(2);
}

void returnFromTank()
{
    eventControl().CommentOff();
    warpTo(bridgePig, "Right");
    conversation().ZoomChange(true);
    eventOn();
    resume();
}

Routine explainRepairs()
{
    co_await breakOff();
    co_await book(1, true);
}

Routine easeIntoAreaMusic()
{
    stopMusic(1);
    co_await seconds(1);
    music("bgm_area02");
}

void rejoinPlayer()
{
    pigFollows(bridgePig);
    chara("Player").ChangePig(true);
}

Routine setOutToEarnRepairs()
{
    conversation().ZoomOut();
    eventOff();
    offerBridgeRepair(true);
    rejoinPlayer();
    mapIcon("TutorialEvent004");
    goal("壊れた橋を直そう");
    setNowEvent("TutorialEvent004h");
    notePosition();
    advanceFlag("TutorialEvent003a", "TutorialEvent004");
    addFlag("LimitSellButton");
    // Finished before the music, so that the event does not stay open through the second of
    // waiting there.
    finish();
    co_await easeIntoAreaMusic();
}

void stopAndSay(const std::string& textId)
{
    player().m_Move->ScreenTouchUp(player());
    gameMain().ShowText(textId);
}

Routine refuseOtherUnlocks()
{
    stopAndSay("TutorialEvent004z");
    // The event is set a frame after the text was asked for, and is the same one that
    // setOutToEarnRepairs chose.
    co_await nextFrame();
    setNowEvent("TutorialEvent004h");
}

Routine admireBridge()
{
    eventOn();
    face("Pig", Up);
    co_await say("TutorialFirst013");
}

void goAfterMasterFish()
{
    rejoinPlayer();
    mapIcon("TutorialEvent006");
    removeMapIcon("TutorialEvent004");
    markFish("Fish902");
    goal("ヌシに挑戦しよう");
    setNowEvent("TutorialEvent006z");
    addFlag(bridge);
    // From here on arrangeStage restores the challenge to the master fish instead of the bridge
    // repair.
    advanceFlag("TutorialEvent004", "TutorialEvent005");
    finish();
}

Routine afterLostBattle()
{
    eventOn();
    stopMusic(1);
    co_await fadeIn();
    show("Kurofuku01");
    hide("Kurofuku03a", "Kurofuku03b", "Kurofuku03c", "Kurofuku03d", "Kurofuku03e", "Shio01a");
    angling().RechargeAllLife();
    icon(townsman, Icon::None);
    speaker(shorePig);
    pigStandIn(shorePig);
    warpTo(shorePig, "Right");
    co_await pigSpeaksUp(shorePig, 1);
}

Routine townsmanWalksUp()
{
    co_await begin();
    stopMusic(1);
    co_await cheer({shorePig});
    music("bgm_event01");
    // He stops 0.55 along x from the player: with the player at x = 3, at 3.55.
    co_await walk(townsman, where("Player") + Vec2(0.55f, 0), 1.4f, "Right");
    co_await talk(townsman, 4, true);
    face(shorePig, Right);
}

Routine setOutForTown()
{
    removeMapIcon("TutorialEvent006");
    leadTo("TutorialShop001");
    goal("しおかぜタウンに行ってみよう！");
    setTalk(townsman, 3);
    areaMusic("bgm_area02");
    showProp("TutorialShopEvent001");
    angling().m_RetryCancel = false;
    angling().m_SpawnPause = false;
    pigFollows(shorePig);
    addFlag("LimitRetry");
    // Either form of the flag may be set here, and arrangeStage treats both alike. The one that is
    // set is the one to move on from.
    advanceFlag(hasFlag("TutorialEvent005a") ? "TutorialEvent005a" : "TutorialEvent005", "TutorialEvent006");
    finish();
    gameMain().ChangeAreaFish();
    chara(townsman).m_WalkAnime->node().get<BoxCollider>().setEnabled(true);
    showBlocks("EventWall_01", false);
    co_await easeIntoAreaMusic();
}

void takeLetter()
{
    playSound("itemget");
    give("Dia", 30);
    give("Letter01");
    hideProp("Letter01");
    gameManager().refreshMoneyLabels();
    // Init reads this flag to keep the letter hidden. Without it the letter and its 30 Dia would
    // be there to take again at the next start.
    addFlag("GetLetter");
    finish();
}

} // namespace

Steps FirstStep::TutorialEvent004()
{
    // Suffixes are compared whole, so "g" and "gg" are separate steps: TutorialEvent004gg runs
    // setOutToEarnRepairs, not explainRepairs. The first two rows play while the flag is still
    // TutorialEvent003.
    return {
        {"#", spotMasterFish, Fired::ByGame},
        {"##", headForBridge},
        {"a", findBridgeBroken},
        {"b", [] { ask("持ってる", "少しだけ…"); }},
        {"c",
         [] {
             closeChoice();
             changeTalk(1);
         }},
        {"d", [] { hint(catchHint); }},
        {"e", showTank},
        {"f", returnFromTank, Fired::ByGame},
        {"g", explainRepairs},
        {"gg", setOutToEarnRepairs, Fired::ByGame},
        {"x", [] { stopAndSay("TutorialEvent004x"); }, Fired::Optionally},
        {"z", refuseOtherUnlocks, Fired::ByGame},
    };
}

Steps FirstStep::TutorialEvent005()
{
    return {{"a", admireBridge, Fired::ByGame}, {"b", goAfterMasterFish}};
}

Steps FirstStep::TutorialEvent006()
{
    return {{"b", afterLostBattle, Fired::ByGame}, {"c", townsmanWalksUp}, {"e", setOutForTown}};
}

Steps FirstStep::Letter001()
{
    return {{"a", takeLetter}};
}
