// At home: the pig gives the player a rod, admires two catches, and the two see the master fish go by.
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/events/EventControl.h"
#include "game/events/FirstStep.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/FishingControl.h"
#include "game/fishing/UIFishing.h"
#include "game/fishing/UIResult.h"
#include "game/save/SaveDataControl.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"

using namespace scene;

namespace {

constexpr auto pig = "Pig001-1";
// The number of catchHint is repeated in FirstStepBridge.cpp, so the two must change together.
constexpr int fishingHint = 0, catchHint = 1, bookHint = 2;

Routine pigCallsOver()
{
    stopMusic(1);
    icon(pig, Icon::None);
    co_await begin();
    co_await blink(1, 0.3f);
    music("bgm_event01");
    co_await zoomIn();
    co_await hop(pig);
    co_await talkTo(pig, 2);
}

Routine lookAtWater()
{
    // Awaited, so the talk goes on only when the camera has arrived.
    co_await cameraTo({0.25f, -1.05f});
    resume();
}

Routine lookBack()
{
    co_await cameraBack();
    resume();
}

void handOverRod()
{
    playSound("itemget");
    ui().m_Footer->LockFishingButton(false);
    // Undoes the ChangeAccessory(false) of the first morning.
    chara("Player").ChangeAccessory(true);
    give("Rod01");
}

void sendFishing()
{
    // A second run would lay out the fishing lesson again, so it stops once the flag has been
    // moved on below.
    if (hasFlag("TutorialEvent001"))
        return;
    closeHint(fishingHint);
    hideProp("WalkingHint");
    areaMusic("bgm_area01");
    markFish("Fish900");
    removeMapIcon("TutorialEvent000");
    mapIcon("TutorialEvent001");
    goal("釣りをしてみよう");
    setTalk(pig, 7);
    // This id names the "z" row of the table below, explainBattle, which the game fires later.
    setNowEvent("TutorialEvent001z");
    advanceFlag("TutorialEvent000", "TutorialEvent001");
    addFlag("LimitFishing");
    finish();
}

// Closing the book sets the battle going again.
Routine explainBattle()
{
    ui().m_Fishing->m_Tap->setInteractable(false);
    ui().m_Fishing->m_Pointer->get<ClipPlayer>().stop();
    co_await book(0);
}

// No flag moves here. A start of the scene before the pig has seen the fish therefore finds
// TutorialEvent001 and restores the first fishing goal, not this one.
void sendBackToPig()
{
    eventOff();
    icon(pig, Icon::Event);
    removeMapIcon("TutorialEvent001");
    mapIcon("TutorialEvent002");
    goal("魚をピグに見てもらおう");
}

Routine inspectCatch()
{
    icon(pig, Icon::None);
    angling().m_SpawnPause = false;
    co_await nextFrame();
    eventControl().CommentOff();
    ui().m_Footer->m_FishButton->show();
    eventOn();
    co_await talkTo(pig, 8);
}

Routine inspectCatchIfAny()
{
    // The "aa" row goes through this test, the "aaa" row straight to inspectCatch. With a state of
    // 0 for Fish900 nothing happens and no talk opens.
    if (playerData().CheckFishState("Fish900") >= 1)
        co_await inspectCatch();
}

void moveOnToNextRemarks()
{
    // Shared by the "f" row and askForSecondFish; the talk and the bubble's remarks have to move
    // on together.
    marker(pig).NextEventNum();
    marker(pig).m_CommentNum = 1;
}

void askForSecondFish()
{
    moveOnToNextRemarks();
    angling().AreaFishActive("Tutorial01b");
    eventControl().SwapEventFish();
    goal("もう1度魚を釣ってみよう");
    markFish("Fish901");
    // Two chains of flags run side by side: the story's, and the one for spawning, which goes from
    // TutorialSpawn001 to TutorialSpawn002 here and to NormalSpawn in setOffTogether.
    advanceFlag("TutorialEvent001", "TutorialEvent002");
    advanceFlag("TutorialSpawn001", "TutorialSpawn002");
    addFlag("LimitFishButton");
    addFlag("LimitBook");
    finish();
}

Routine praiseSecondCatch()
{
    icon(pig, Icon::None);
    co_await talk(pig, 12, true);
}

Routine gatherBeforeHouse()
{
    co_await begin();
    stopMusic(1);
    // The screen is covered first, so that closing the catch, removing the wall and moving the pig
    // are not seen.
    co_await fadeIn();
    meanwhile(window().CloseText());
    eventControl().SwapEventFish();
    showBlocks("EventWall_01", false);
    co_await angling().FishingResultClose(false);
    ui().m_Result->CloseLevelUp();
    place(pig, {-0.25f, 3});
    warpTo(pig, "Right");
    co_await raiseCurtain();
    co_await talkTo(pig, 13);
}

Routine pigConcentrates()
{
    co_await breakOff();
    stopMusic(1);
    fadeWhite();
    co_await blink();
    // The colour is put back so that the next fade is not white as well.
    fadeBlack();
    resume();
}

Routine cardAppears()
{
    co_await breakOff();
    playSound("aura");
    fadeWhite();
    co_await fadeIn();
    co_await seconds(0.5f);
    showProp("TutorialCard01");
    // Not awaited: the card moves to 3.8 over the same 3 seconds in which the white clears.
    tween::moveLocalY(prop("TutorialCard01"), 3.8f, 3);
    co_await fadeOut(3);
    co_await seconds(0.5f);
    fadeBlack();
    resume();
}

Routine takeCard()
{
    co_await breakOff();
    hideProp("TutorialCard01");
    co_await cheer({pig});
    music("bgm_event01");
    resume();
}

void faceEachOther()
{
    face(pig, Right);
    face("Player", Left);
}

void bothFace(Facing direction)
{
    face(pig, direction);
    face("Player", direction);
}

Routine shadowPasses()
{
    const Ref<Node> shadow = prop("TutorialFishEvent");
    co_await begin();
    stopMusic(1);
    co_await seconds(1);
    bothFace(Down);
    co_await cameraTo(shadow->position());
    shadow->show();
    playClip(shadow->child("Wave"));
    co_await seconds(3);
    // The hop runs alongside, so the shadow's clip starts with it instead of after it.
    meanwhile(jump(pig, 1, 0.35f));
    playClip(*shadow);
    co_await seconds(4.1f);
    bothFace(Left);
    co_await seconds(1);
    // This comes 4.1 + 1 = 5.1 seconds after the first clip was started, so a change in that
    // clip's length calls for a change in these waits.
    playClip(*shadow, "Boss_000b");
    co_await cameraTo({-6, 3}, 1, false);
    co_await seconds(4);
    co_await cameraBack();
    windowOn();
    shadow->get<ClipPlayer>().stop();
    shadow->hide();
    faceEachOther();
    nextLine();
    music("bgm_event01");
}

Routine setOffTogether()
{
    changeMusic("bgm_area01");
    marker(pig).m_IsEvent = true;
    pigFollows(pig);
    chara("Player").ChangePig(true);
    ui().m_Footer->m_Level->setText("2");
    removeMapIcon("TutorialEvent002");
    leadTo("TutorialEvent004");
    goal("ヌシの影を追いかけよう");
    showProp("TutorialBridgeEvent01");
    ui().m_Footer->ChangeFishingButton();
    // The tutorial's fish have to be gone before spawning resumes with those of Area01.
    co_await angling().m_FishSpawner->FishAllDestroy();
    angling().m_SpawnPause = false;
    angling().AreaFishActive("Area01");
    ui().m_Header->m_ProfileButton->show();

    notePosition();
    // Ends the pause that keepPigAtHome set, after the position has been noted.
    saveData().m_SavePause = false;
    setNowEvent("TutorialEvent004z");
    addFlag("LimitProfile");
    advanceFlag("TutorialSpawn002", "NormalSpawn");
    // From this flag on, arrangeStage takes the wall away and no longer keeps the pig at home.
    advanceFlag("TutorialEvent002", "TutorialEvent003");
    finish();
}

} // namespace

Steps FirstStep::TutorialEvent001()
{
    return {
        {"#", pigCallsOver},
        {"a", [] { ask("はい", "うん"); }},
        {"b", answered},
        {"c", lookAtWater},
        {"d", lookBack},
        {"dd", handOverRod},
        {"e",
         [] {
             nextLine();
             hint(fishingHint);
         }},
        {"f", sendFishing},
        {"z", explainBattle, Fired::ByGame},
    };
}

Steps FirstStep::TutorialEvent002()
{
    return {
        {"a", sendBackToPig, Fired::ByGame},
        {"aa", inspectCatchIfAny},
        {"aaa", inspectCatch, Fired::Optionally},
        {"b", [] { ask("この魚は？", "なんだこの魚！"); }},
        {"c", answered},
        {"d", [] { hint(bookHint); }},
        {"dd",
         [] {
             ui().m_Header->m_BookButton->show();
             closeHint(bookHint);
         }},
        {"e", [] { hint(catchHint); }},
        {"ee", [] { closeHint(catchHint); }},
        {"f", moveOnToNextRemarks, Fired::Optionally},
        {"g", askForSecondFish},
    };
}

Steps FirstStep::TutorialEvent003()
{
    // The id picks the row, so "ax" may stand between "a" and "aa". The number of letters matters:
    // TutorialEvent003aaaa is pigConcentrates, and one more "a" makes it cardAppears.
    return {
        {"a", praiseSecondCatch, Fired::ByGame},
        {"ax", gatherBeforeHouse},
        {"aa", [] { ask("それほどでも～", "まだまだだよ"); }},
        {"aaa", answered},
        {"aaaa", pigConcentrates},
        {"aaaaa", cardAppears},
        {"aaaaaa", takeCard},
        {"aaaaaaa", faceEachOther},
        {"b", shadowPasses},
        {"c", setOffTogether},
    };
}
