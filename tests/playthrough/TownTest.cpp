// From the town's gate, through the two errands and the new rod, to the first quest's reward.
#include "Leg.h"
#include "data/master/AreaData.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/economy/QuestControl.h"
#include "game/economy/UIQuest.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "support/Roads.h"
#include "support/verbs/Earn.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Read.h"
#include "support/verbs/Tanks.h"
#include "support/verbs/Walk.h"

namespace {

constexpr auto puffer = "Fish006";
constexpr int rodPrice = 150;

// What tells the two plays of the town apart: the order of the errands and the answers given.
struct Way {
    bool uncleFirst = false;
    Strings answers; // second answers to give
};

void walkIntoScene(Robot& robot, std::string_view trigger)
{
    walkInto(robot, *gameMain().GetEventObject(trigger));
}

void visitUmi(Robot& robot)
{
    enterHouse(robot, "BreederHouse");
    speakTo(robot, "Breeder01a");
}

// One stage of the errand per move: the first talk, the catch, then the handover. The uncle is
// refused once before he gets the fish, so both answers are played.
void helpUncle(Robot& robot)
{
    if (!hasFlag("ItemTutorial001")) {
        speakTo(robot, "Fugu01a");
    } else if (playerData().GetAquaFishList(puffer).empty()) {
        makeRoom(robot);
        catchFish(robot, puffer);
    } else {
        speakTo(robot, "Fugu01a", {"わたさない"});
        speakTo(robot, "Fugu01a", {"わたす"});
        handOverFish(robot);
    }
}

void buyRod(Robot& robot)
{
    // CheckItemState gives -1 for an item not owned. After a restart that follows the purchase,
    // the rod is already there: the shop is opened and closed again, but nothing is earned or
    // paid.
    const bool bought = playerData().CheckItemState("Rod02") != -1;
    if (!bought)
        earnCoins(robot, rodPrice);
    openShop(robot, "ZovraShop_01");
    if (!bought)
        buy(robot, "Rod02");
    closeShop(robot);
}

void declineReview(Robot& robot)
{
    robot.tap("UIManager.OnReview2Show");
    robot.tap("UIManager.OnReview2Close");
    robot.tap("UIManager.OnReview3Close");
}

void readBoard(Robot& robot)
{
    examine(robot, robot.waitFor("QuestBoard"));
    // The close button can be tapped while the board still has its buttons locked, so both are
    // waited for.
    robot.waitUntil([&] { return robot.canTap("UIManager.OnCloseQuest") && !ui().m_Quest->m_ButtonLock; }, "the board");
}

// Follows the roads back to Area01, where the recursion ends. Each road on the way must have no
// passage and all its gate flags set, so one shut gate anywhere shuts the areas behind it.
bool isOpen(const std::string& area)
{
    if (area == "Area01")
        return true;
    const Road& road = roadTo(area);
    return road.passage.empty() && std::ranges::all_of(road.gates, hasFlag) && isOpen(road.from);
}

// A quest may ask for a fish of a water whose gate is still shut.
bool isWithinReach(const std::string& species)
{
    const std::string water = AreaData::m_Instance->GetAreaFish(species)->m_ID;
    // Keeps the first six characters of the water's id, the length of "Area00", which serves only
    // as a measure.
    return isOpen(water.substr(0, std::string_view("Area00").size()));
}

// After a restart in the middle of the reward, this is whichever quest has taken the first one's place.
void workOnQuest(Robot& robot)
{
    using enum PlayerData::QuestStep;
    const auto quest = playerData().m_QuestState.back();
    // The type is asked first, because only for this type is the value taken for a species and
    // looked up in the waters.
    if (QuestData::m_Instance->GetQuestParam(quest->m_QuestID)->m_Type != QuestData::QuestType::Deli
        || !isWithinReach(quest->m_Value.at(0))) {
        robot.restart(); // rather than hunt for a size, an item or a fish out of reach: the next start posts the first
                         // quest again
        enterGame(robot);
    } else if (quest->m_Step == None) {
        readBoard(robot);
        acceptQuest(robot, quest->m_ID);
        closeQuestBoard(robot);
    } else if (quest->m_Step == Clear) {
        // The talk is itself under test: what Man02 says must point to the next quest, or the leg
        // fails.
        if (!text::contains(text::join(speakTo(robot, "Man02"), ""), "つぎの依頼"))
            robot.fail("nobody says how to go on");
        readBoard(robot);
        claimQuest(robot, quest->m_ID);
    } else if (gameMain().m_Quest->CheckQuestState(quest->m_ID)) {
        // The board's own check decides between handing in and fishing, so the quest goes through
        // accepting, catching, handing in and claiming, a step or so per move.
        handInQuest(robot, quest->m_ID);
    } else {
        makeRoom(robot);
        catchFish(robot, quest->m_Value.at(0));
    }
}

// A popup and a house come first, since both stand between the player and the street; visitUmi,
// for one, leaves the player indoors for the next move to lead out. By default Umi is visited
// until LimitGrow is set and then the uncle is helped; with uncleFirst she waits until LimitItem
// is set.
void takeNextStep(Robot& robot, const Way& way)
{
    keepsake(robot, "free");
    if (popups().m_ReviewPop1->isVisible())
        declineReview(robot);
    else if (gameMain().m_IsInside)
        leaveHouse(robot);
    else if (hasFlag("TutorialEvent006"))
        walkIntoScene(robot, "TutorialShopEvent001");
    else if (hasFlag("ShopTutorial001"))
        walkIntoScene(robot, "TutorialShopEvent002");
    else if (!hasFlag("LimitGrow") && (!way.uncleFirst || hasFlag("LimitItem")))
        visitUmi(robot);
    else if (!hasFlag("LimitItem"))
        helpUncle(robot);
    else if (hasFlag("ShopTutorial003"))
        buyRod(robot);
    else if (hasFlag("QuestTutorial001"))
        walkIntoScene(robot, "TutorialQuestEvent");
    else
        workOnQuest(robot);
    readOn(robot, way.answers);
}

Leg townLeg(Way way)
{
    // Used when first_steps has left no checkpoint; TutorialEvent006 among these flags makes the
    // first shop scene the first step.
    const Strings atTheGate = text::words(
        "IntroEventComplete TutorialEvent006 NormalSpawn Building01a UnlockBridge002-1 CheckPig LimitFishing "
        "LimitFishButton LimitBook LimitProfile LimitSellButton LimitRetry");
    return {.isDone = [] { return hasFlag("QuestTutorialComplete"); },
            .advance = [way](Robot& robot) { takeNextStep(robot, way); },
            .standIn = PreparedSave{.flags = atTheGate, .coins = 10, .level = 2}};
}

} // namespace

LEG(town, first_steps, townLeg({}));
// Plays the town from the same start with the uncle's errand first and the second answers.
LEG(town_other_way, first_steps, townLeg({.uncleFirst = true, .answers = everySecondAnswer}));
