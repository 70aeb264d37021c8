/*
 * Moves a boat's story on by one step for each call, reading the event flags afresh to see where
 * it stands. advanceBoat visits the workshop when called there, gathers and delivers parts while
 * those are wanted, and otherwise sails into the passage. Gathering takes the first part that is
 * lacking and looks up how it is come by: from a keeper, from a shop or from the ground. A trip
 * that does not arrive ends the step, and a later call goes on from there.
 */
#include "Boats.h"

#include "data/master/ItemData.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/events/TollRoad.h"
#include "game/stage/GameMain.h"
#include "game/story/BoatStage.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIManager.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Journey.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

namespace {

constexpr auto yard = "Area04";
// Where the robot heads before it sails into the passage, indexed by boat - 1.
constexpr const char* shoreOfPassage[BoatStage::count]{"Area06", "Area15", "Area24", "Area27"};

struct Source {
    std::string part, area;
    std::string shop = {}; // else it lies there
};
// Parts14 and Parts15 are left out because fetch sends them to the keepers. Any other part without
// an entry makes fetch fail, so it must already be in the bag.
const Source sources[]{{"Parts01", "Area04"}, {"Parts02", "Area06"}, {"Parts04", "Area05"},
                       {"Parts05", "Area11"}, {"Parts06", "Area13"}, {"Parts08", "Area10", "ZovraShop_03"},
                       {"Parts10", "Area18"}, {"Parts13", "Area23"}, {"Parts09", "Area21", "ZovraShop_06"}};

bool comesInPairs(std::string_view part)
{
    return part == "Parts14" || part == "Parts15";
}

// A delivered part is no longer in the bag, so the Send_ flag is asked first. One Parts15 in the
// bag still counts as lacking, since 1 < 2.
bool isLacking(const std::string& part)
{
    return !hasFlag("Send_" + part) && playerData().CheckItemState(part) < (comesInPairs(part) ? 2 : 1);
}

// The keepers appear one after another, so all six are paid.
void payNextKeeper(Robot& robot)
{
    constexpr const char* areas[TollRoad::keepers]{"Area15", "AreaEX5", "Area21", "Area26", "Area26", "Area27"};
    // Deals with the first keeper not yet paid and returns, whether or not the robot arrived.
    // Falling out of the loop means that all are paid, and yet a part of a pair is wanted.
    for (int keeper = 1; keeper <= TollRoad::keepers; ++keeper) {
        if (hasFlag(fmt::format("WayEvent{:03}Complete", keeper)))
            continue;
        // The toll is earned before setting off, so that the robot arrives able to pay.
        earnAtHarbour(robot, TollRoad::toll(keeper));
        if (headFor(robot, areas[keeper - 1]))
            speakTo(robot, TollRoad::keeperId(keeper));
        return;
    }
    robot.fail("every keeper has been paid, and still a pair of parts is incomplete");
}

void fetch(Robot& robot, const std::string& part)
{
    if (comesInPairs(part))
        return payNextKeeper(robot);
    // On no match, find gives the end of the table; fail must not come back then, because source
    // is dereferenced below.
    const Source* source = std::ranges::find(sources, part, &Source::part);
    if (source == std::end(sources))
        robot.fail(part + " is a chapter's gift, and is not in the bag");

    if (!source->shop.empty())
        earnAtHarbour(robot, itemData().GetItemParam(part)->m_Buy);
    if (!headFor(robot, source->area))
        return;
    if (!source->shop.empty()) {
        openShop(robot, source->shop);
        buy(robot, part);
        closeShop(robot);
    } else if (Node& find = *gameMain().GetEventObject(part); walkInto(robot, find)) {
        // Reached only when walkInto has got to the part; otherwise the next call tries again.
        keepsake(robot, "find-" + part);
        examine(robot, find);
    }
}

void visit(Robot& robot, std::string_view builder, const Strings& answers)
{
    if (headFor(robot, yard))
        speakTo(robot, builder, answers);
}

void gatherParts(Robot& robot, BoatStage stage, const Strings& answers)
{
    const Strings parts = stage.parts();
    // Nothing is delivered until every part is at hand or already sent, so one lacking part keeps
    // the robot away from the workshop.
    if (const auto lacking = std::ranges::find_if(parts, isLacking); lacking != parts.end())
        return fetch(robot, *lacking);
    visit(robot, "Tetra01", answers);
    // The talk may end without the delivery window, and handing over makes sense only while that
    // is open.
    if (ui().m_Item->m_SendMode)
        handOverItem(robot);
}

} // namespace

void sailInto(Robot& robot, std::string_view seaGate)
{
    walkInto(robot, *gameMain().GetUnlockObject(seaGate).at(0));
    robot.wait(0.2f);
}

void advanceBoat(Robot& robot, int boat, const Strings& answers)
{
    const BoatStage stage{boat};
    keepsake(robot, "free");
    if (hasFlag(stage.called())) {
        visit(robot, "Tetra01", answers);
        // Asked again after the visit, because the talk can set this flag; Pod01 is then spoken to
        // in the same move.
        if (hasFlag(stage.gathering()))
            speakTo(robot, "Pod01");
    } else if (hasFlag(stage.gathering())) {
        gatherParts(robot, stage, answers);
    } else if (headFor(robot, shoreOfPassage[boat - 1])) {
        // With neither flag set there is either the warning still to meet or the finished boat to
        // take across; sailing into the near block serves both.
        sailInto(robot, stage.nearBlock());
    }
    readOn(robot, answers);
}
