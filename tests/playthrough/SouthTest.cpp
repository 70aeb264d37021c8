// The chapters of the oarfish and the sunfish, with the second boat between them and the side scenes on their road.
#include "Boats.h"
#include "Leg.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/aquarium/KeptFish.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/TextControl.h"
#include "game/stage/GameMain.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Journey.h"
#include "support/verbs/Read.h"
#include "support/verbs/Tanks.h"
#include "support/verbs/Walk.h"

namespace {

// The stage must know the name, as the result is dereferenced unchecked. The object itself may be
// hidden; pickUpNextLitter relies on asking for hidden ones.
Node& prop(std::string_view name)
{
    return *gameMain().GetEventObject(name);
}

int talkOf(std::string_view who)
{
    return TextControl::talkNumber(eventControl().GetCharaEvent(who));
}

// The reading at the end happens even if headFor returned false, so lines that came up on the road
// are read too.
void stepOn(Robot& robot, const std::string& area, std::string_view trigger)
{
    if (headFor(robot, area))
        walkInto(robot, prop(trigger));
    robot.wait(0.2f);
    readOn(robot);
}

void visit(Robot& robot, const std::string& area, std::string_view who, const Strings& answers = {})
{
    if (headFor(robot, area))
        speakTo(robot, who, answers);
}

// For scenes that wait for the player at a place rather than on a named trigger.
void arriveAt(Robot& robot, const std::string& area, Vec2 feet)
{
    if (headFor(robot, area))
        tryWalkTo(robot, feet);
    readOn(robot);
}

void huntBoss(Robot& robot, const std::string& area, const std::string& boss)
{
    headFor(robot, area);
    // The filter turns down species whose id starts with Fish8, as those of both bosses hunted
    // here do, so room is made with other fish.
    makeRoom(robot, 1, [](const KeptFish& fish) { return !fish.species->m_ID.starts_with("Fish8"); });
    recoverLife(robot);
    hookFish(robot, boss);
    keepsake(robot, "boss");
    // Without a catch there is no registration to wait for. The stage's flag still stands, so the
    // next move tries again.
    if (fight(robot, {.retries = 2}) != BattleEnd::Caught)
        return;
    closeResult(robot);
    robot.waitFor("Book/Celebration");
    robot.wait(1);
    keepsake(robot, "registration");
    robot.tap("UIManager.OnCloseBookFish");
    readOn(robot);
}

// Picks up one piece per move, the first that is still shown: with 01 and 02 gone, it goes to
// MainStoryGomi03. What is left is read from the stage, so no count has to survive a restart.
void pickUpNextLitter(Robot& robot)
{
    for (int piece = 1; piece <= 15; ++piece) {
        if (const std::string name = fmt::format("MainStoryGomi{:02}", piece); prop(name).isShown())
            return stepOn(robot, "Area11", name);
    }
}

// The flags are asked from the first stage to the last, which works only because a stage's flag is
// gone once the next stage has begun. With none of them set, the old man is visited, which is how
// the chapter starts.
void advanceRyuChapter(Robot& robot)
{
    if (hasFlag("MainStoryRyu001"))
        stepOn(robot, "Area10", "MainStoryRyu001-1");
    else if (hasFlag("MainStoryRyu002"))
        stepOn(robot, "Area10", "MainStoryRyu001-3");
    else if (hasFlag("MainStoryRyu003"))
        arriveAt(robot, "Area11", {74, 25});
    else if (hasFlag("MainStoryRyu004"))
        pickUpNextLitter(robot);
    else if (hasFlag("MainStoryRyu005"))
        huntBoss(robot, "Area11", "Fish801");
    else
        visit(robot, "Area10", "OldMan01a");
}

void advanceRyu(Robot& robot)
{
    keepsake(robot, "free");
    if (!hasFlag("MainStoryRyuComplete")) {
        advanceRyuChapter(robot);
    } else if (!hasFlag("NonStoryGomi01")) {
        stepOn(robot, "Area10", "NonStoryGomi01");
    } else if (!hasFlag("NonStoryGomi02")) {
        stepOn(robot, "Area10", "NonStoryGomi02");
    } else if (!hasFlag("NonStoryGomi03")) {
        stepOn(robot, "Area15", "NonStoryGomi03");
    } else if (talkOf("Couple01") != 5) {
        visit(robot, "Area15", "Couple01");
    } else {
        visit(robot, "Area15", "Shio03a");
        // The same character is spoken to twice in a row, and only the second talk is given an
        // answer to choose.
        speakTo(robot, "Shio03a", {"かしこまりました"});
    }
}

bool keepsBoxfish()
{
    return std::ranges::count(playerData().GetAllFishItemID(), "Fish008") > 0;
}

void runFugusErrand(Robot& robot)
{
    if (!hasFlag("FuguOjiEvent001"))
        return visit(robot, "Area17", "Fugu02");
    // A boxfish the player already has is used, so a restart after the catch does not send the
    // robot fishing again.
    if (!keepsBoxfish()) {
        headFor(robot, "Area03");
        makeRoom(robot, 1, [](const KeptFish& fish) { return !fish.species->m_ID.starts_with("Fish8"); });
        catchFish(robot, "Fish008");
    }
    // Refuses first and hands the fish over in a second talk, which also shows that a refusal
    // leaves the offer open.
    visit(robot, "Area17", "Fugu02", {"わたさない"});
    speakTo(robot, "Fugu02", {"わたす"});
    handOverFish(robot);
    readOn(robot);
}

void enterSeaHouse(Robot& robot)
{
    headFor(robot, "AreaEX5");
    enterHouse(robot, "SeaHouse");
}

void advanceManbou(Robot& robot)
{
    keepsake(robot, "free");
    if (!hasFlag("BoatEvent002Complete")) {
        advanceBoat(robot, 2);
    } else if (hasFlag("MainStoryManbou001")) {
        enterSeaHouse(robot);
        readOn(robot);
    } else if (hasFlag("MainStoryManbou002")) {
        // The move before may have left the player inside, while a restart may not, so the house
        // is entered only if needed.
        if (!gameMain().m_IsInside)
            enterSeaHouse(robot);
        speakTo(robot, "Breeder03");
    } else if (hasFlag("MainStoryManbou003")) {
        arriveAt(robot, "Area18", {-38, -94});
    } else if (hasFlag("MainStoryManbou004a")) {
        stepOn(robot, "Area18", "MainStoryManbou01");
    } else if (hasFlag("MainStoryManbou004b")) {
        huntBoss(robot, "Area18", "Fish802");
    } else if (!hasFlag("MainStoryManbouComplete")) {
        // Reached when no stage flag is set and the chapter is not complete, so this walk also
        // opens the chapter after the boat.
        arriveAt(robot, "AreaEX5", {15.2f, -97.2f});
    } else if (!hasFlag("NonStoryGomi04")) {
        stepOn(robot, "AreaEX5", "NonStoryGomi04");
    } else {
        runFugusErrand(robot);
    }
}

} // namespace

LEG(ryu, aquarium_built, {.isDone = [] { return hasFlag("CheckShioEvent01"); }, .advance = advanceRyu});
LEG(manbou, ryu, {.isDone = [] { return hasFlag("FuguOjiEvent002"); }, .advance = advanceManbou});
