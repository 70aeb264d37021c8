#include "support/verbs/Journey.h"

#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/aquarium/KeptFish.h"
#include "game/events/EventObject.h"
#include "game/stage/GameMain.h"
#include "support/verbs/Earn.h"
#include "support/verbs/Read.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

namespace {

constexpr auto home = "Area01";

struct Road {
    std::string area, from;
    Strings gates = {};
};

const Road& roadTo(std::string_view area)
{
    static const Road roads[]{
        {"Area02", "Area01"},
        {"Area03", "Area02"},
        {"Area04", "Area01", {"UnlockArea004"}},
        {"AreaEX1", "Area04"},
        {"Area05", "Area04", {"UnlockArea001"}},
        {"AreaEX8", "Area05", {"UnlockArea005"}},
        {"Area06", "Area01", {"UnlockArea002"}},
        {"Area07", "Area06"},
        {"Area08", "Area07", {"UnlockArea008-1"}},
        {"Area09", "Area07", {"UnlockArea009-1"}},
        {"AreaEX2", "Area09", {"UnlockArea009-2"}},
        {"Area10", "Area09"},
        {"AreaEX4", "Area10", {"UnlockArea010"}},
        {"Area11", "Area10"},
        {"Area12", "Area11", {"UnlockArea012"}},
        {"Area13", "Area12", {"UnlockBridge012", "UnlockArea013"}},
        {"Area14", "Area12", {"UnlockBridge012", "UnlockArea014"}},
        {"Area15", "Area14", {"UnlockArea015"}},
        {"Area16", "Area15"},
        {"AreaEX6", "Area16", {"UnlockArea016"}},
        {"AreaEX5", "Area16"},
        {"Area17", "AreaEX5", {"UnlockArea017"}},
        {"Area18", "AreaEX5", {"UnlockArea018"}},
        {"Area19", "Area18", {"UnlockArea019"}},
        {"Area20", "Area19", {"UnlockArea020"}},
        {"Area21", "Area20", {"UnlockArea021"}},
        {"Area22", "Area21", {"UnlockArea022"}},
        {"Area23", "Area21", {"UnlockArea023"}},
        {"AreaEX9", "Area23", {"UnlockBridge023"}},
        {"Area24", "Area23", {"UnlockArea024"}},
        {"Area25", "Area24", {"UnlockArea025"}},
        {"Area26", "Area24"},
        {"Area27", "Area26", {"UnlockArea027"}},
        {"AreaEX3", "Area27", {"UnlockArea028"}},
        {"Area28", "Area27"},
        {"Area29", "Area28", {"UnlockArea029"}},
        {"Area30", "Area28", {"UnlockArea030"}},
        {"AreaEX7", "Area30", {"UnlockArea031"}},
    };
    const Road* road = std::ranges::find(roads, area, &Road::area);
    if (road == std::end(roads))
        fail("no road leads to \"{}\"", area);
    return *road;
}

bool isStop(const std::string& area)
{
    const Strings pinned{"Area03", "Area04", "Area10", "Area15", "AreaEX5", "Area21", "Area26", "Area29"};
    return area == home || (contains(pinned, area) && hasFlag("Check" + area));
}

// Nothing, if the player is already on the stretch between that stop and the area.
void takeMapTowards(Robot& robot, std::string area)
{
    for (; area != playerData().GetLastAreaID(); area = roadTo(area).from) {
        if (isStop(area))
            return fastTravel(robot, area);
    }
}

std::string areaBefore(const Node& gate)
{
    for (const Ref<Node>& area : gameMain().m_AreaList) {
        if (area->name() != home && contains(roadTo(area->name()).gates, gate.name()))
            return roadTo(area->name()).from;
    }
    return playerData().GetLastAreaID();
}

std::string bestHarbour()
{
    // A chapter has its town's water to itself until it is over.
    constexpr std::pair<const char*, const char*> harbours[]{
        {"Area26", "CheckArea26"}, {"Area21", "MainStorySharkComplete"}, {"AreaEX5", "CheckAreaEX5"},
        {"Area15", "CheckArea15"}, {"Area10", "MainStoryRyuComplete"},   {"Area04", "CheckArea04"}};
    for (const auto& [area, flag] : harbours) {
        if (hasFlag(flag) && isStop(area))
            return area;
    }
    return "Area03";
}

} // namespace

void earnAtHarbour(Robot& robot, int coins)
{
    if (playerData().GetMoney() >= coins)
        return;
    if (const std::string harbour = bestHarbour(); playerData().GetLastAreaID() != harbour && isStop(harbour))
        fastTravel(robot, harbour);
    earnCoins(robot, coins, [](const KeptFish& fish) { return !fish.species->m_ID.starts_with("Fish8"); });
}

bool openGate(Robot& robot, const std::string& gate)
{
    if (hasFlag(gate))
        return true;
    const Ref<Node> marker = gameMain().GetUnlockObject(gate).at(0);
    earnAtHarbour(robot, GameUtils::GetUnlockEventPrice(marker->get<EventObject>().m_Value));
    takeMapTowards(robot, areaBefore(*marker));
    if (!walkInto(robot, *marker))
        return false;
    buyUnlock(robot, gate);
    readOn(robot);
    return true;
}

bool openRoadTo(Robot& robot, const std::string& area)
{
    if (isStop(area))
        return true;
    const Road& road = roadTo(area);
    return openRoadTo(robot, road.from)
        && std::ranges::all_of(road.gates, [&](const std::string& gate) { return openGate(robot, gate); });
}

void fastTravel(Robot& robot, const std::string& stop)
{
    constexpr int mostDrags = 20;
    constexpr float longestDrag = 250;
    clearAds(robot);
    robot.tap("UIManager.OnShowMap");
    robot.wait(0.5f);
    Node& pin = robot.waitFor(stop != home                        ? "Shops/" + stop + "/Stop"
                                  : robot.sees("Picture/MapAqua") ? "Picture/MapAqua/Stop"
                                                                  : "Picture/MapHome/Stop");
    for (int drags = 0; drags < mostDrags && (!robot.canTap(pin) || glm::length(Robot::centreOf(pin)) > 300); ++drags) {
        const Vec2 grip{drags % 2 == 0 ? -40 : 40, -60}; // in turn, since a pin may be under one of them
        robot.drag(grip, grip - moveTowards({0, 0}, Robot::centreOf(pin), longestDrag));
        robot.wait(0.3f);
    }
    robot.tap(pin);
    robot.tap("UIPop.Warp");
    robot.waitUntil([] { return !hasControl(); }, "the journey to begin");
    robot.waitUntil([&] { return !clearAds(robot) && hasControl(); }, "the journey to end");
}

bool headFor(Robot& robot, const std::string& area)
{
    if (gameMain().m_IsInside)
        leaveHouse(robot);
    if (!openRoadTo(robot, area))
        return false;
    takeMapTowards(robot, area);
    return true;
}
