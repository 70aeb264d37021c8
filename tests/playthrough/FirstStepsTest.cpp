// From the title of a new game to the road to town.
#include "Leg.h"
#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Read.h"
#include "support/verbs/Tanks.h"
#include "support/verbs/Walk.h"

namespace {

constexpr auto bridge = "UnlockBridge002-1";
constexpr Vec2 poolShore{-20.5f, 6.4f};

void createPlayer(Robot& robot)
{
    // One tap moves on to the next look, which playOpening later expects to be Body002.
    robot.tap("UIManager.OnChangeIntroChara");
    robot.tap("UIManager.OnChangeIntroName");
    robot.type("なぎさ");
    robot.wait(0.5f);
    keepsake(robot, "creation");
    robot.tap("UIManager.OnShowIntroCreateEnter");
    robot.wait(0.5f);
    keepsake(robot, "confirmation");
    robot.tap("UIManager.OnEnterIntroCreate");
}

// Waits for the icon first, since a tap before it shows would have nothing to hit.
void turnSlide(Robot& robot)
{
    robot.waitFor("TapIcon");
    keepsake(robot, "slide");
    robot.tap("TapIcon");
}

void playOpening(Robot& robot)
{
    createPlayer(robot);
    // Three slides, then a talk, then a fourth slide and another talk; the order must match the
    // opening as it plays.
    for (int slide = 0; slide < 3; ++slide)
        turnSlide(robot);
    readOn(robot);
    turnSlide(robot);
    readOn(robot);
    robot.wait(0.6f);
    keepsake(robot, "awake");
    // Compares what was stored with what was chosen, so that a creation that lost its input fails
    // here and not in a later leg.
    if (playerData().GetPlayerName() != "なぎさ" || playerData().GetBodySkin() != "Body002")
        robot.fail("the player has not got the name and the look that were chosen");
}

// Fish900 is treated apart: its battle begins with a book to be read, and its catch ends with a
// result to be closed. The other fish are simply fought, and what follows is left to the caller's
// readOn.
void battle(Robot& robot, const std::string& fish)
{
    hookFish(robot, fish);
    if (fish == "Fish900")
        readBook(robot);
    keepsake(robot, "battle");
    if (fight(robot) == BattleEnd::Caught && fish == "Fish900")
        closeResult(robot);
}

// One move towards the price: pay if there is enough, else catch a fish if the tanks are empty,
// else sell the one there. Coins thus come fish by fish, over as many calls as it takes.
void mendBridge(Robot& robot)
{
    const int price =
        GameUtils::GetUnlockEventPrice(gameMain().GetUnlockObject(bridge).at(0)->get<EventObject>().m_Value);
    if (playerData().GetMoney() >= price) {
        buyUnlock(robot, bridge);
    } else if (playerData().GetAquaAllFishList().empty()) {
        catchFish(robot);
    } else {
        // The tanks stay open after the sale; takeNextStep sees that on its next call and leaves
        // them before anything else on the bridge.
        openTanks(robot);
        sellFish(robot, fishInTank());
    }
}

// Branches in the order of the tutorial, one move for each call. With TutorialEvent001 set,
// Fish900 is fought until its state is above 0, and only then is the pig spoken to again. The
// letter is fetched before the bridge, and with none of the flags left the robot fishes at the
// pool, provided that it can walk there.
void takeNextStep(Robot& robot, const Strings& answers)
{
    keepsake(robot, "free");
    if (gameMain().GetInside("MyHouse")->isShown())
        leaveHouse(robot);
    else if (hasFlag("TutorialEvent000") || (hasFlag("TutorialEvent001") && playerData().CheckFishState("Fish900") > 0))
        speakTo(robot, "Pig001-1", answers);
    else if (hasFlag("TutorialEvent001"))
        battle(robot, "Fish900");
    else if (hasFlag("TutorialEvent002"))
        battle(robot, "Fish901");
    else if (ui().m_Aqua->isVisible())
        leaveTanks(robot);
    else if (!hasFlag("GetLetter"))
        examine(robot, *gameMain().GetEventObject("Letter01"));
    else if (hasAnyFlag({"TutorialEvent003", "TutorialEvent003a"}))
        walkInto(robot, *gameMain().GetEventObject("TutorialBridgeEvent01"));
    else if (hasFlag("TutorialEvent004"))
        mendBridge(robot);
    else if (tryWalkTo(robot, poolShore))
        battle(robot, "Fish902");
    readOn(robot, answers);
}

Leg firstStepsLeg(Strings answers)
{
    // The letter is asked for besides the two story flags, so that a run which missed it does not
    // count as finished.
    return {.isDone = [] { return hasFlag("LimitRetry") && hasFlag("TutorialEvent006") && hasFlag("GetLetter"); },
            .advance = [answers](Robot& robot) { takeNextStep(robot, answers); }};
}

} // namespace

LEG(opening, nothing, {.isDone = [] { return hasFlag("IntroEventComplete"); }, .advance = playOpening});

LEG(first_steps, opening, firstStepsLeg({}));
LEG(first_steps_other_way, opening, firstStepsLeg(everySecondAnswer));
