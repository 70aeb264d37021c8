/*
 * Three scripts follow each other through the flags ShopTutorial001, 002 and 003, with free play
 * between them. The first points to the shop, the second finds it shut and later opens it, and the
 * third follows the purchase and hands over to the quest board. The errands may end in either
 * order, so openShops and its variant for the breeder both test for the two flags and do nothing
 * while one is missing. Init restores the pointers and the goal of whichever stage was saved.
 */
#include "game/events/TutorialShop.h"

#include "game/events/GuideMarker.h"
#include "game/events/TextControl.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIPop.h"

using namespace scene;

namespace {

constexpr auto doorstepPig = "Pig001-4", shopperPig = "Pig001-5", boardPig = "Pig001-6";
constexpr auto keeper = "ZovraShop_01";
constexpr auto tackleShop = "TutorialShop002";
constexpr auto findShop = "つりマートに行ってみよう！", explore = "町の中を探検してみよう！",
               buyRod = "つりざおを買おう！";

bool errandsAreDone()
{
    return hasFlag("LimitGrow") && hasFlag("LimitItem");
}

void markErrand(const std::string& errand, std::string_view tutor)
{
    mapIcon(errand);
    icon(tutor, Icon::Event);
}

void pointToShop()
{
    leadTo(tackleShop);
    showProp("TutorialShopEvent002");
}

void pointToKeeper()
{
    leadTo(tackleShop);
    icon(keeper, Icon::Event);
}

Routine arriveInTown()
{
    eventOn();
    removeMapIcon("TutorialShop001");
    stopGuide();
    conversation().CharaPosition(Up);
    co_await seconds(0.5f);
    co_await say("TutorialShop001");
}

Routine lookAtShop()
{
    eventOn();
    co_await cameraTo(prop("TutorialShop002Icon").position());
    co_await say("TutorialShop002");
}

Routine headForShop()
{
    co_await breakOff();
    co_await cameraBack();
    co_await closeText();
    eventOff();
    pointToShop();
    goal(findShop);
    notePosition();
    advanceFlag("TutorialEvent006", "FirstTutorialComplete");
    addFlag("ShopTutorial001");
    addFlag("UnlockArea003");
    save();
}

Routine findShopShut()
{
    eventOn();
    removeMapIcon(tackleShop);
    stopGuide();
    stopMusic(1);
    co_await fadeIn();
    speaker(doorstepPig);
    pigStandIn(doorstepPig);
    warpTo(doorstepPig, "Right");
    face("Player", Up);
    face(doorstepPig, Up);
    co_await raiseCurtain();
    setTalk(doorstepPig, 1);
    co_await say("TutorialShop003");
}

void turnFromShutter()
{
    face("Player", Left);
    face(doorstepPig, Right);
}

Routine setOutToExplore()
{
    co_await begin();
    stopMusic(1);
    co_await fadeIn();
    co_await closeText();
    eventOn();
    pigFollows(doorstepPig);
    co_await fadeOut();
    co_await zoomOut();
    eventOff();
    music("bgm_area03");
    // The breeder's errand may already be done when the player finds the shop shut, and a finished
    // errand must not be marked again.
    if (!hasFlag("LimitGrow"))
        markErrand("AquaTutorial001", "Breeder01a");
    guide().m_StartTarget = nullptr;
    goal(explore);
    show("Fugu01a");
    markErrand("ItemTutorial001", "Fugu01a");
    notePosition();
    advanceFlag("ShopTutorial001", "ShopTutorial002");
    save();
}

void sendToBuyRod()
{
    pointToKeeper();
    goal(buyRod);
    advanceFlag("ShopTutorial002", "ShopTutorial003");
    save();
}

// The news is told only to a player who has seen the shop shut; otherwise the shops open without a
// word. The save comes after LimitShop is added but before sendToBuyRod advances the stage, which
// leaves the gap that Init closes.
Routine openShops()
{
    if (!errandsAreDone())
        co_return;
    shutShop(keeper, false);
    shutShop("FoodShop_01", false);
    if (hasFlag("ShopTutorial002"))
        co_await say("TutorialShop004");
    notePosition();
    addFlag("LimitShop");
    save(false);
    idle();
}

Routine openShopsAfterBreeder()
{
    // Tested here as well as in openShops, because that one returns early without going idle: with
    // an errand still open, the event and the window switched on below would stay on.
    if (!errandsAreDone())
        co_return;
    eventOn();
    windowOn();
    co_await openShops();
}

Routine admireRod()
{
    eventOn();
    removeMapIcon(tackleShop);
    icon(keeper, Icon::None);
    stopGuide();
    stopMusic(1);
    co_await fadeIn();
    co_await closeText();
    eventOn();
    speaker(shopperPig);
    pigStandIn(shopperPig);
    chara("Player").ChangePig(false);
    warpTo(shopperPig, "Left");
    co_await raiseCurtain();
    co_await talk(shopperPig, 1, true);
}

Routine pigRunsAhead()
{
    co_await begin();
    // She walks to the very spot of the pig at the board, so that swapping the two figures does
    // not show as a jump.
    co_await walk(shopperPig, where(boardPig), 1.4f, "Top");
    hide(shopperPig);
    show(boardPig);
    changeMusic("bgm_area03");
    meanwhile(closeText());
    eventOff();
    leadTo("QuestTutorial001");
    goal("掲示板を探そう");
    showProp("TutorialQuestEvent");
    advanceFlag("ShopTutorial003", "ShopTutorialComplete");
    // Hands over to TutorialQuest: this flag selects the first branch of its Init, which sets the
    // same guide, goal text and trigger as the lines above.
    addFlag("QuestTutorial001");
    save(false);
    popups().ReviewPop1(true);
}

} // namespace

TutorialShop::TutorialShop() : EventScript({STEM(ShopTutorial001), STEM(ShopTutorial002), STEM(ShopTutorial003)}) {}

void TutorialShop::Init()
{
    // The game was closed during the news that the shops are open, and nobody is left to repeat it.
    if (hasFlag("ShopTutorial002") && errandsAreDone()) {
        addFlag("LimitShop");
        // Must come before the branches below. With ShopTutorial002, LimitGrow and LimitItem all
        // saved, the stage becomes ShopTutorial003 here, and the last branch then points to the
        // keeper instead of to errands already done.
        advanceFlag("ShopTutorial002", "ShopTutorial003");
    }

    if (hasFlag("ShopTutorial001")) {
        pointToShop();
        restoreGoal(findShop);
        // Names the last step of the arrival as the current event, to match the moment at which
        // headForShop saved.
        setNowEvent("ShopTutorial001c");
    } else if (hasFlag("ShopTutorial002")) {
        if (!hasFlag("LimitGrow"))
            markErrand("AquaTutorial001", "Breeder01a");
        if (!hasFlag("LimitItem"))
            markErrand("ItemTutorial001", "Fugu01a");
        restoreGoal(explore);
    } else if (hasFlag("ShopTutorial003")) {
        pointToKeeper();
        restoreGoal(buyRod);
    }
}

Steps TutorialShop::ShopTutorial001()
{
    return {{"a", arriveInTown}, {"b", lookAtShop}, {"c", headForShop}};
}

Steps TutorialShop::ShopTutorial002()
{
    return {
        {"a", findShopShut},
        {"aa", turnFromShutter},
        {"b", setOutToExplore},
        {"c", sendToBuyRod},
        {"y", openShopsAfterBreeder, Fired::ByGame},
        {"z", openShops, Fired::ByGame},
    };
}

Steps TutorialShop::ShopTutorial003()
{
    return {{"a", admireRod, Fired::ByGame}, {"b", pigRunsAhead}};
}
