/*
 * Runs a row of stalls that open one after another. arrange picks the keeper from the saved flags,
 * and pay closes the deal: it brings on the next keeper or marks the last as sold out, then gives
 * the goods, sets the paid flag, takes the money and saves. Progress is kept in the paid flags,
 * from which arrange rebuilds the road.
 */
#include "game/events/TollRoad.h"

#include "game/events/Verbs.h"
#include "game/scenes/GameManager.h"

using namespace scene;

namespace {

struct Stall {
    int toll;
    const char* item;
    int count;
    const char* visitFlag; // of the area that he stands in, if he waits for a visit
};

const Stall& stallOf(int keeper)
{
    static constexpr std::array<Stall, TollRoad::keepers> stalls{{{100, "Parts15", 1, nullptr},
                                                                  {1000, "Dia", 30, "CheckAreaEX5"},
                                                                  {5000, "Bait01", 1, "CheckArea21"},
                                                                  {10000, "Parts15", 1, "CheckArea26"},
                                                                  {5353, "AccessoryZGomi01d", 1, nullptr},
                                                                  {30000, "Parts14", 1, nullptr}}};
    // Keepers count from 1; at() throws for a number outside 1 to 6.
    return stalls.at(keeper - 1);
}

std::string mapId(int keeper)
{
    return fmt::format("WayEvent{:03}", keeper);
}

std::string paidFlag(int keeper)
{
    return mapId(keeper) + "Complete";
}

// A keeper who waits for a visit stays away until this runs again with that flag set.
void reveal(int keeper)
{
    const char* visit = stallOf(keeper).visitFlag;
    if (hasFlag(paidFlag(keeper)) || (visit && !hasFlag(visit)))
        return;
    show(TollRoad::keeperId(keeper));
    mapIcon(mapId(keeper));
    icon(TollRoad::keeperId(keeper), Icon::Event);
}

} // namespace

std::string TollRoad::keeperId(int keeper)
{
    return fmt::format("Way{:03}", keeper);
}

int TollRoad::toll(int keeper)
{
    return stallOf(keeper).toll;
}

void TollRoad::arrange()
{
    // Searches downwards for the highest paid keeper. With 1 and 2 paid it stops at 2 and reveals
    // 3; with none paid it reaches 0 and reveals 1.
    int lastPaid = keepers;
    while (lastPaid > 0 && !hasFlag(paidFlag(lastPaid)))
        --lastPaid;
    if (lastPaid == keepers)
        show(keeperId(keepers));
    else
        reveal(lastPaid + 1);
}

Routine TollRoad::pay(int keeper)
{
    const std::string id = keeperId(keeper);
    if (keeper == keepers) {
        icon(id, Icon::None);
        removeMapIcon(mapId(keeper));
        setTalk(id, soldOut);
    } else {
        co_await begin();
        co_await fadeIn();
        hide(id);
        co_await fadeOut();
        eventOff();
        removeMapIcon(mapId(keeper));
        reveal(keeper + 1);
    }
    give(stallOf(keeper).item, stallOf(keeper).count);
    addFlag(paidFlag(keeper));
    gameManager().UseMoney(toll(keeper));
    save(false);
    idle();
}
