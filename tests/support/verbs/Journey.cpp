/*
 * Turns a wish to be somewhere, or to own a better rod, into taps and walks, and pays for what
 * stands in the way. Roads are followed backwards: an area names the one it is reached from and
 * the gates between them, until a stop that the map can travel to is met. Gates are then opened in
 * road order, the price of each earned first. Story flags decide which stops, harbours and shops
 * count, so the answers change as the player progresses. False comes up from a walk that a scene
 * cut short.
 */
#include "support/verbs/Journey.h"

#include "data/GameUtils.h"
#include "data/master/ItemData.h"
#include "data/master/ShopData.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/aquarium/KeptFish.h"
#include "game/economy/ShopRules.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/stage/GameMain.h"
#include "support/Roads.h"
#include "support/verbs/Earn.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Read.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

namespace {

constexpr auto home = "Area01";

// Home needs no flag. A pinned area counts only once its "Check" flag is set, and an area outside
// the list is never a stop, however far the player has come.
bool isStop(const std::string& area)
{
    const Strings pinned{"Area03", "Area04", "Area10", "Area15", "AreaEX5", "Area21", "Area26", "Area29"};
    return area == home || (contains(pinned, area) && hasFlag("Check" + area));
}

// Nothing, if the player is already on the stretch between that stop and the area.
void takeMapTowards(Robot& robot, std::string area)
{
    // Steps back from the goal, one road at a time, to the present area or the nearest stop,
    // whichever comes first. Testing the present area first is what spares the player a journey
    // back to a stop already passed.
    for (; area != playerData().GetLastAreaID(); area = roadTo(area).from) {
        if (isStop(area))
            return fastTravel(robot, area);
    }
}

std::string areaBefore(const Node& gate)
{
    // The marker does not say where it stands, so this looks for the road that lists the gate and
    // gives that road's near end.
    for (const Ref<Node>& area : gameMain().m_AreaList) {
        if (area->name() != home && contains(roadTo(area->name()).gates, gate.name()))
            return roadTo(area->name()).from;
    }
    // For a gate on no road the present area is the answer, and takeMapTowards then has nothing to
    // do.
    return playerData().GetLastAreaID();
}

std::string bestHarbour()
{
    // A chapter has its town's water to itself until it is over.
    constexpr std::pair<const char*, const char*> harbours[]{
        {"Area26", "CheckArea26"}, {"Area21", "MainStorySharkComplete"}, {"AreaEX5", "CheckAreaEX5"},
        {"Area15", "CheckArea15"}, {"Area10", "MainStoryRyuComplete"},   {"Area04", "CheckArea04"}};
    // The first match wins, so the table runs from the most to the least preferred. Both the flag
    // and the map pin are needed: "Area21" takes MainStorySharkComplete as well as CheckArea21.
    for (const auto& [area, flag] : harbours) {
        if (hasFlag(flag) && isStop(area))
            return area;
    }
    // Not tested for being a stop; earnAtHarbour does that before it travels.
    return "Area03";
}

struct RodShop {
    const char* keeper;
    const char* town;
};
constexpr RodShop rodShops[] = {{"ZovraShop_01", "Area03"}, {"ZovraShop_02", "Area04"},  {"ZovraShop_03", "Area10"},
                                {"ZovraShop_04", "Area15"}, {"ZovraShop_05", "AreaEX5"}, {"ZovraShop_06", "Area21"},
                                {"ZovraShop_07", "Area26"}};

struct RodOnOffer {
    std::string rod;
    int price = 0;
    RodShop shop{};
};

bool isOpen(const RodShop& shop)
{
    // The town must be a stop, so that the map can lead there. A shop without a building counts as
    // closed, like one whose shutter is shown.
    const Ref<Node> building = gameMain().GetShopObject(shop.keeper);
    return isStop(shop.town) && building && !building->child("Shutter").isShown();
}

// The cheapest rod not yet held that raises the level, in the open shops of the towns that the player knows.
std::optional<RodOnOffer> nextRod()
{
    std::optional<RodOnOffer> cheapest;
    for (const RodShop& shop : rodShops) {
        if (!isOpen(shop))
            continue;
        for (const std::string& id : ShopData::m_Instance->GetShopParam(shop.keeper)->m_ItemIDList) {
            const Shared<ItemData::ItemParam> item = itemData().GetItemParam(id);
            if (!item || !id.starts_with("Rod") || !shop::grantsLevels(id) || shop::held(id) > 0)
                continue;
            // The comparison is strict, so at equal prices the shop that comes earlier in the
            // table keeps the offer.
            if (!cheapest || item->m_Buy < cheapest->price)
                cheapest = RodOnOffer{id, item->m_Buy, shop};
        }
    }
    return cheapest;
}

} // namespace

bool buyBetterRod(Robot& robot)
{
    // True says that there was an offer, not that the rod was bought: when a scene stops the walk,
    // a later call looks for an offer afresh.
    const std::optional<RodOnOffer> offer = nextRod();
    if (!offer)
        return false;
    // Earning comes before the walk to the shop, since it may take the player to a harbour
    // elsewhere.
    earnAtHarbour(robot, offer->price);
    // A scene on the way is read, and the shopping waits for the next turn.
    Node& keeper = eventControl().GetCharaEvent(offer->shop.keeper).node();
    if (headFor(robot, offer->shop.town) && walkInto(robot, keeper) && hasControl()) {
        // Come down beside the counter, the player turns to the keeper.
        faceTowards(robot, keeper.position());
        robot.tap("UIManager.OnShowText");
        readOn(robot);
        // Once the close button is there, the shop is open and its list can be used.
        robot.waitFor("UIManager.OnShopClose");
        buy(robot, offer->rod);
        closeShop(robot);
    }
    readOn(robot);
    return true;
}

void earnAtHarbour(Robot& robot, int coins)
{
    if (playerData().GetMoney() >= coins)
        return;
    // When the harbour is the present area or is no stop yet, the money is earned without
    // travelling.
    if (const std::string harbour = bestHarbour(); playerData().GetLastAreaID() != harbour && isStop(harbour))
        fastTravel(robot, harbour);
    earnCoins(robot, coins, [](const KeptFish& fish) { return !fish.species->m_ID.starts_with("Fish8"); });
}

bool openGate(Robot& robot, const std::string& gate)
{
    if (hasFlag(gate))
        return true;
    // The marker's value gives the price, and it is earned before the map is taken, because
    // earning may move the player away from the gate.
    const Ref<Node> marker = gameMain().GetUnlockObject(gate).at(0);
    earnAtHarbour(robot, GameUtils::GetUnlockEventPrice(marker->get<EventObject>().m_Value));
    takeMapTowards(robot, areaBefore(*marker));
    if (!walkInto(robot, *marker))
        return false;
    // This walks into the marker once more, which ends at once if the player still stands in it.
    buyUnlock(robot, gate);
    readOn(robot);
    return true;
}

bool openRoadTo(Robot& robot, const std::string& area)
{
    if (isStop(area))
        return true;
    // The near end of the road is opened first. If C is reached from B, and B from stop A, the
    // gates to B come before those to C. The first one that fails ends the whole chain.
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
    // Stage positions count from the middle, so the length is the pin's distance from there. A pin
    // near the edge is brought in even if it could be tapped already.
    for (int drags = 0; drags < mostDrags && (!robot.canTap(pin) || glm::length(Robot::centreOf(pin)) > 300); ++drags) {
        const Vec2 grip{drags % 2 == 0 ? -40 : 40, -60}; // in turn, since a pin may be under one of them
        // The finger moves against the pin's offset, at most 250 units at a time. For a pin at
        // (400, 0) the first drag goes from (-40, -60) to (-290, -60).
        robot.drag(grip, grip - moveTowards({0, 0}, Robot::centreOf(pin), longestDrag));
        robot.wait(0.3f);
    }
    robot.tap(pin);
    robot.tap("UIPop.Warp");
    // The controls are still there just after the tap, so without this wait the next one could
    // pass before the journey had begun.
    robot.waitUntil([] { return !hasControl(); }, "the journey to begin");
    robot.waitUntil([&] { return !clearAds(robot) && hasControl(); }, "the journey to end");
}

bool headFor(Robot& robot, const std::string& area)
{
    if (gameMain().m_IsInside)
        leaveHouse(robot);
    if (!openRoadTo(robot, area))
        return false;
    // Only now, since opening the gates may have left the player somewhere else.
    takeMapTowards(robot, area);
    return true;
}
