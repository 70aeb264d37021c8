/*
 * Carries the building story from the fish brought home to the saving of money. Progress is a
 * chain of TutorialBuildingEvent flags: a stage's closing step calls endStage, which moves on to
 * the next flag and saves, and Init rebuilds marks, goal and figures from the flag it finds. What
 * a closing step sets up must therefore agree with what Init restores for the same flag. The
 * architect is four separate figures, swapped by showing one and hiding another.
 */
#include "game/events/TutorialBuilding.h"

#include "data/player/PlayerData.h"
#include "game/events/TextControl.h"
#include "game/events/Verbs.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"

using namespace scene;

namespace {

constexpr auto homePig = "Pig001-9";
// The architect as he gropes about, waits for his glasses, has them back, and waits for the money.
constexpr auto groping = "Architect02a", waiting = "Architect02b", inspired = "Architect03a", hired = "Architect03b";
constexpr auto studioMark = "BuildingTutorial03", glassesMark = "BuildingTutorial04", shopMark = "BuildingTutorial05";
constexpr auto tub = "TutorialBuildingCage01";
constexpr auto boss = "Fish800";
constexpr auto visitArchitect = "建築士さんの家に行こう！", findGlasses = "建築士さんのメガネを探そう！",
               saveUp = "貯金して水族館を建てよう！";
constexpr Vec2 outsideStudio{-33.875f, -3.585f};

// Swaps one set of figures for another. It runs when the search starts, and Init repeats it for
// each stage from then on.
void openVillageRoad()
{
    show("Kurofuku04a", "Kurofuku04b");
    hide("Kurofuku04c", "Kurofuku04d", "Kurofuku04e");
}

void waitForGlasses()
{
    show(waiting);
    marker(waiting).StartAutoComment();
    openVillageRoad();
}

void waitForMoney()
{
    mapIcon(studioMark);
    icon(hired, Icon::Event);
}

void arrangeSearch()
{
    // Once the glasses are found the way leads back to the studio; until then it leads to the
    // glasses.
    if (hasFlag("GetGlasses01")) {
        mapIcon(studioMark);
        icon(waiting, Icon::Event);
    } else {
        targetIcon(glassesMark);
    }
    // The flag is set at the end of the village scene with Shio, and the shop keeps its mark until
    // then.
    if (!hasFlag("LimitAccessoryShop"))
        mapIcon(shopMark);
    restoreGoal(findGlasses);
    waitForGlasses();
}

// The default argument is evaluated where endStage is called, so save is told the stage's own step
// and not this helper.
void endStage(const char* from, const char* to, std::source_location caller = std::source_location::current())
{
    advanceFlag(from, to);
    save(true, true, caller);
    idle();
}

Routine carryBossHome()
{
    changeArea("Area01");
    playerData().SetLastAreaID("Area01");
    playerData().SetLastPosition(Vec2(0, 1.5f));
    co_await breakOff();
    stopMusic(1);
    co_await gameMain().ChangeInside("MyHouse", false);
    co_await gameMain().SetBoatOff();
    eventOn();
    speaker(homePig);
    // homePig plays the pig's part until setOutForArchitect calls ChangePig(true) and hands over
    // again.
    pigStandIn(homePig);
    chara("Player").ChangePig(false);
    warpTo(homePig, "Right");
    co_await raiseCurtain();
    co_await talk(homePig, 1, true);
}

Routine putBossOnShow()
{
    co_await begin();
    co_await fadeIn();
    // The fish goes on show before it is taken from the player, and both happen between the fades.
    exhibitBoss(boss);
    takeFishAway(boss);
    playSound("kaichiku03");
    showProp(tub);
    co_await seconds(1);
    // The talk is picked up again by returnFromShow, the next step, which the game fires.
    gameManager().ChangeBuilding();
    co_await fadeOut();
}

void returnFromShow()
{
    eventOn();
    conversation().ZoomChange(true);
    resume();
}

// Serves both answers of the choice: i1 goes to talk 5, i2 to talk 6.
Routine pigAgrees(int talkNumber)
{
    closeChoice();
    co_await talk(homePig, talkNumber, true);
}

void setOutForArchitect()
{
    chara("Player").ChangePig(true);
    pigFollows(homePig);
    show(groping);
    mapIcon(studioMark);
    goal(visitArchitect);
    areaMusic("bgm_area01");
    endStage("TutorialBuildingEvent002-1", "TutorialBuildingEvent003-1");
}

Routine enterStudio()
{
    stopGuide();
    eventOn();
    stopMusic(1);
    co_await fadeOut();
    music("bgm_event01");
    speaker(groping);
    setTalk(groping, 1);
    co_await say("TutorialBuilding09");
}

// Used twice, first for a fixed spot and then for where the waiting figure stands, so that
// setOutForGlasses can swap the two figures without a jump.
Routine gropeTo(Vec2 spot)
{
    co_await begin();
    co_await walk(groping, spot, 1.4f, "Right");
    face(groping, Down);
    resume();
}

// Puts the marker on talk 5 or 6 besides showing the text, so that counting on starts from the
// right talk.
Routine architectReplies(int talkNumber, std::string textId)
{
    closeChoice();
    setTalk(groping, talkNumber);
    co_await say(textId);
}

void setOutForGlasses()
{
    hide(groping);
    waitForGlasses();
    removeMapIcon(studioMark);
    targetIcon(glassesMark);
    mapIcon(shopMark);
    goal(findGlasses);
    areaMusic("bgm_area03");
    // The position has to be set before endStage, which saves.
    playerData().SetLastPosition(outsideStudio);
    endStage("TutorialBuildingEvent003-1", "TutorialBuildingEvent004-1");
}

void glassesFound()
{
    playSound("itemget");
    removeMapIcon(glassesMark);
}

Routine offerGlasses()
{
    closeChoice();
    co_await breakOff();
    // Asks for one Glasses01. The result reaches takeGlassesIfGiven through the flag
    // Send_Glasses01.
    co_await gameMain().ShowItemDeliveryMenu({"Glasses01"}, 1);
}

void takeGlassesIfGiven()
{
    windowOn();
    if (!hasFlag("Send_Glasses01")) {
        changeTalk(2);
        // Talk 2 is on show by now; the marker itself goes back to 1, so that the next
        // conversation starts from there again.
        return setTalk(waiting, 1);
    }
    removeMapIcon(studioMark);
    icon(waiting, Icon::None);
    changeMusic("bgm_event01");
    changeTalk(3);
}

Routine architectSeesAgain()
{
    co_await begin();
    co_await fadeIn();
    hide(waiting);
    show(inspired);
    speaker(inspired);
    // Moved between the fades, where the jump does not show.
    place("Player", {-3.75f, 203.41f});
    meanwhile(pigWarp(Left));
    pairFaces(Down);
    co_await fadeOut();
    co_await roll(inspired);
    playSound("result_exlarge");
    co_await pose(inspired);
    face(inspired, Down);
    co_await talk(inspired, 1);
}

Routine architectPonders()
{
    co_await breakOff();
    face(inspired, Up);
    co_await seconds(0.5f);
    face(inspired, Down);
    co_await seconds(0.25f);
    face(inspired, Up);
    co_await seconds(1);
    resume();
}

Routine architectGoesToDesk()
{
    co_await begin();
    co_await walk(inspired, {-1.48f, 204.3f}, 1.2f, "Bottom");
    face(inspired, Up);
    resume();
}

void faceArchitect()
{
    pairFaces(Right);
    face(inspired, Left);
}

Routine playWhileHeDraws()
{
    constexpr int tricks = 2;
    co_await begin();
    co_await fadeIn();
    playSound("wait");
    face("Player", Right);
    co_await pigWarp(Left);
    face("Pig", Left);
    co_await seconds(1);
    co_await fadeOut();
    // Runs for 0, 1 and 2: three poses by the player, with the pig rolling after the first two, so
    // that a pose ends the show.
    for (int trick = 0; trick <= tricks; ++trick) {
        playSound("punyo");
        co_await pose("Player", 1);
        if (trick < tricks)
            co_await roll03("Pig", 2, 0.05f);
    }
    faceArchitect();
    // Not awaited, so he hops as his line opens.
    meanwhile(hop(inspired));
    co_await talk(inspired, 4);
}

Routine gatherRoundPlans()
{
    co_await breakOff();
    co_await walkStraight("Pig", {-2.58f, 204.91f}, 1.2f);
    face("Pig", Right);
    co_await walk("Player", {-2.1f, 202.8f}, 1.4f, "Left");
    face("Player", Up);
    face(inspired, Up);
    co_await talk(inspired, 5);
}

// The music stops here and comes back in recoverFromPrice, so the two steps belong together.
Routine reelAtPrice()
{
    playSound("shock");
    stopMusic();
    co_await pairRolls();
}

void recoverFromPrice()
{
    faceArchitect();
    music("bgm_event01");
}

Routine setOutToSave()
{
    co_await begin();
    co_await fadeIn();
    hide(inspired);
    // The same figure that Init shows for the stage that begins here.
    show(hired);
    co_await fadeOut();
    eventOff();
    meanwhile(closeText());
    areaMusic("bgm_area03");
    removeMapIcon(glassesMark);
    waitForMoney();
    goal(saveUp);
    playerData().SetLastPosition(outsideStudio);
    endStage("TutorialBuildingEvent004-1", "TutorialBuildingEvent005-1");
}

} // namespace

TutorialBuilding::TutorialBuilding()
    : EventScript({STEM(BuildingTutorial001), STEM(BuildingTutorial002), STEM(BuildingTutorial003),
                   STEM(BuildingTutorial004), STEM(BuildingTutorial005)})
{
}

void TutorialBuilding::Init()
{
    // The first flag that holds decides, so the order matters if more than one is set. With none
    // of the four, just the house and the glasses are arranged.
    if (hasFlag("TutorialBuildingEvent003-1")) {
        mapIcon(studioMark);
        restoreGoal(visitArchitect);
        show(groping);
        showProp(tub);
    } else if (hasFlag("TutorialBuildingEvent004-1")) {
        arrangeSearch();
        showProp(tub);
    } else if (hasFlag("TutorialBuildingEvent005-1")) {
        waitForMoney();
        restoreGoal(saveUp);
        show(hired);
        openVillageRoad();
    } else if (hasFlag("TutorialBuildingEventComplete")) {
        openVillageRoad();
    }
    arrangeHouse();
    // Independent of the stage: the glasses lie there until the flag says they were found.
    if (!hasFlag("GetGlasses01"))
        showProp("Glasses01");
}

Steps TutorialBuilding::BuildingTutorial001()
{
    return {{"a", [] { ask("はい", "初めて"); }}, {"b", answered}};
}

Steps TutorialBuilding::BuildingTutorial002()
{
    return {
        {"a", carryBossHome, Fired::ByGame},
        {"b", [] { ask("たしかに", "だよねー"); }},
        {"c", answered},
        {"d", [] { ask("いいじゃん", "そーだね"); }},
        {"e", answered},
        {"f", putBossOnShow},
        {"g", returnFromShow, Fired::ByGame},
        {"h", [] { ask("１匹しか\nいない…", "ここまで来る\nのは大変"); }},
        {"i1", [] { return pigAgrees(5); }},
        {"i2", [] { return pigAgrees(6); }},
        {"j", setOutForArchitect},
    };
}

Steps TutorialBuilding::BuildingTutorial003()
{
    return {
        {"a", enterStudio, Fired::ByGame},
        {"b",
         [] {
             return gropeTo({-1.63f, 204.39f});
         }},
        {"c", [] { return gropeTo(where(waiting)); }},
        {"d", [] { ask("いいよー", "やだ"); }},
        {"e1", [] { return architectReplies(5, "TutorialBuilding13"); }},
        {"e2", [] { return architectReplies(6, "TutorialBuilding14"); }},
        {"f", setOutForGlasses},
        {"g", glassesFound},
    };
}

Steps TutorialBuilding::BuildingTutorial004()
{
    return {
        {"a", offerGlasses},
        {"b", takeGlassesIfGiven, Fired::ByGame},
        {"c", architectSeesAgain},
        {"d", architectPonders},
        {"e", architectGoesToDesk},
        {"f", playWhileHeDraws},
        {"g", gatherRoundPlans},
        {"i", reelAtPrice},
        {"ii", recoverFromPrice},
        {"j", [] { ask("頑張る！", "やってみる"); }},
        {"k", answered},
        {"l", setOutToSave},
    };
}
