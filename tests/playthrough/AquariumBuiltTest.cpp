// From the first boss's homecoming to the opening of the aquarium, with the three side scenes on the way.
#include "Leg.h"
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "support/verbs/Earn.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

namespace {

constexpr auto studio = "ArchitectHouse";
constexpr auto villageGate = "UnlockArea008-1";
constexpr Vec2 strait{-15, 40}; // its fish sell best

// Read from the marker in the scene, whose first value is "2" after the meeting, and not from an
// event flag.
bool hasMetFoodKeeper()
{
    return scene::marker("LighthouseCat").m_Value.at(0) == "2";
}

// One move for each call, chosen by flags: first the village gate is paid for, then the accessory
// shop's scene is played, and last the glasses themselves are examined. takeNextStep comes back
// here until GetGlasses01 is set.
void findGlasses(Robot& robot, const Strings& answers)
{
    if (!hasFlag(villageGate)) {
        earnAndUnlock(robot, villageGate);
    } else if (!hasFlag("LimitAccessoryShop")) {
        walkInto(robot, scene::prop("TutorialCustomize02"));
        readOn(robot);
        speakTo(robot, "Shio02a", answers);
    } else {
        examine(robot, scene::prop("Glasses01"));
    }
}

// The item window is closed once with nothing handed over, to play the refusal too. That is why
// the architect is spoken to twice; the second time the glasses are given.
void returnGlasses(Robot& robot)
{
    enterHouse(robot, studio);
    speakTo(robot, "Architect02b");
    robot.tap("UIManager.OnCloseItem"); // he asks again
    readOn(robot);
    speakTo(robot, "Architect02b");
    handOverItem(robot);
}

void payForAquarium(Robot& robot)
{
    // With too little money, the architect is heard out first, then the robot leaves the house,
    // since the strait where it earns is outdoors. It comes back in below with the price in hand.
    if (playerData().GetMoney() < GameConstant::BUILDING_UPGRADE_MONEY[0]) {
        enterHouse(robot, studio);
        speakTo(robot, "Architect03b");
        leaveHouse(robot);
        walkTo(robot, strait);
        earnCoins(robot, GameConstant::BUILDING_UPGRADE_MONEY[0]);
    }
    enterHouse(robot, studio);
    // Puts him off first ("wait a little") and agrees the second time, so both answers are played
    // in one visit. The second talk is opened by hand, with choose giving the answer.
    speakTo(robot, "Architect03b", {"もうちょっと\n待って"});
    walkUpTo(robot, "Architect03b");
    robot.tap("UIManager.OnShowText");
    choose(robot, "はい！");
}

void takeNextStep(Robot& robot, const Strings& answers)
{
    // The branches follow the order of the story, and each is reached only when those above have
    // nothing left to do. Leaving the house stands first because the other moves set out from
    // outdoors.
    keepsake(robot, "free");
    if (gameMain().m_IsInside)
        leaveHouse(robot);
    else if (!hasFlag("LimitCustomize"))
        walkInto(robot, scene::prop("TutorialCustomize01"));
    else if (!hasMetFoodKeeper())
        speakTo(robot, "LighthouseCat", answers);
    else if (hasFlag("TutorialBuildingEvent003-1"))
        enterHouse(robot, studio);
    else if (!hasFlag("GetGlasses01"))
        findGlasses(robot, answers);
    else if (hasFlag("TutorialBuildingEvent004-1"))
        returnGlasses(robot);
    else
        payForAquarium(robot);
    readOn(robot, answers);
}

PreparedSave afterFirstBoss()
{
    PreparedSave save{.moreFlags = text::words("CheckPig CheckBreeder BoatEvent001Complete BossEvent001Complete "
                                               "TutorialBuildingEvent003-1 UnlockArea002 UnlockArea004"),
                      .coins = 100,
                      .level = 8,
                      .items = {{"Rod02", 1}, {"Boat02", 1}}};
    // Taken out of the flags that a prepared save starts with; while it is set, takeNextStep
    // passes over the walk to TutorialCustomize01.
    std::erase(save.flags, "LimitCustomize");
    return save;
}

Leg aquariumLeg(Strings answers)
{
    // The answers are captured by copy, because advance is called after this function has
    // returned.
    return {.isDone = [] { return hasFlag("TutorialBuildingEventComplete"); },
            .advance = [answers](Robot& robot) { takeNextStep(robot, answers); },
            .standIn = afterFirstBoss()};
}

} // namespace

LEG(aquarium_built, first_boss, aquariumLeg({}));
LEG(aquarium_other_way, first_boss, aquariumLeg(everySecondAnswer));
