// What the flags say about the people who belong to no single script.
#include "data/master/FishData.h"
#include "data/player/PlayerData.h"
#include "game/events/EventControl.h"
#include "game/events/TollRoad.h"
#include "game/events/Verbs.h"

using namespace scene;

namespace {

// Three lessons, each decided by its own Limit flag and independent of the others: raising fish,
// items and customizing.
void arrangeTutors()
{
    if (hasFlag("LimitGrow")) {
        removeMapIcon("AquaTutorial001");
    } else {
        hide("Breeder01");
        show("Breeder01a");
        icon("Breeder01a", Icon::Event);
    }

    if (hasFlag("LimitItem")) {
        removeMapIcon("ItemTutorial001");
    } else {
        hide("Fugu01");
        // Until ShopTutorial002 is done neither Fugu01 nor Fugu01a is put here; after it, Fugu01a
        // stands in with an event icon.
        if (hasFlag("ShopTutorial002")) {
            show("Fugu01a");
            icon("Fugu01a", Icon::Event);
        }
    }

    if (!hasFlag("LimitCustomize"))
        showProp("TutorialCustomize01");
    else if (!hasAnyFlag({"BoatEvent001Complete", "BoatEvent001-3"}))
        show("Shio01");
}

void arrangeRoadBlock()
{
    if (hasFlag("LimitRetry")) {
        hide("Kurofuku03a", "Kurofuku03b", "Kurofuku03c");
    } else {
        hide("Kurofuku01");
        show("Kurofuku03d", "Kurofuku03e", "Shio01a");
    }
}

void hideFoundSpots()
{
    constexpr int spots = 10;
    for (int spot = 1; spot <= spots; ++spot) {
        // Runs from "Kakushi01" to "Kakushi10"; the flag for a found spot is the same name with
        // "Get" in front, as in "GetKakushi01".
        const std::string name = fmt::format("Kakushi{:02}", spot);
        if (hasFlag("Get" + name))
            hideProp(name);
    }
}

void arrangeTideScene()
{
    // The order of the branches matters: with 03b set and 03a not, this one wins even if 03c is
    // set. Once 03a is set, the second branch takes over.
    const bool seekingFugu = !hasFlag("CheckShioEvent03a") && hasFlag("CheckShioEvent03b");
    if (seekingFugu) {
        icon("Fugu03", Icon::Event);
        mapIcon("MainStoryShark07b");
        show("Shio04b", "Fugu03");
        showProp("MainStoryShark07");
    } else if (hasAnyFlag({"CheckShioEvent03a", "CheckShioEvent03c"})) {
        icon("Shio04b", Icon::Event);
        mapIcon("MainStoryShark07a");
        show("Shio04b");
    } else if (hasFlag("CheckShioEvent03") && !hasFlag("CheckShioEvent04")) {
        show("Shio04c");
    }
}

void arrangeShio()
{
    const bool inTheMist = hasFlag("BoatEvent004Complete") && hasAnyFlag({"CheckArea28", "CheckArea30"});
    // Before area 20, and outside the mist, just the first meeting can be due; the return keeps
    // the later scenes from being set up too early.
    if (!inTheMist && !hasFlag("CheckArea20")) {
        if (hasFlag("CheckArea15") && !hasFlag("CheckShioEvent01")) {
            icon("Shio03a", Icon::Event);
            mapIcon("RyuEvent01");
        }
        return;
    }

    if (hasFlag("CheckShioEvent01"))
        hide("Shio03a");
    // The mist goes first because its flags can be set along with those of area 20, and its scene
    // replaces the earlier ones.
    if (inTheMist)
        arrangeTideScene();
    else if (!hasFlag("CheckShioEvent02"))
        show("Kurofuku06c", "Kurofuku06d");
    else if (!hasFlag("CheckShioEvent03") || !hasFlag("CheckShioEvent03a"))
        show("Kurofuku06a", "Kurofuku06b", "Shio04");
}

// Shows one of the three figures and hides the other two, so that Umi never stands in two places.
// A name that is not in the list hides all three.
void placeUmi(std::string_view present)
{
    for (const std::string_view umi : {"Breeder01", "Breeder03", "Breeder04"})
        actor(umi).setShown(umi == present);
}

void sendFuguFishing()
{
    hide("Fugu01", "Fugu03");
    show("Fugu02");
}

// Umi and Fugu move on as the player gets further round the world.
void arrangeTravellers()
{
    // Tested from the furthest area back, because the flags of earlier areas stay set: a player
    // with both area 28 and area 10 must get the arrangement for 28.
    if (hasFlag("CheckArea28")) {
        placeUmi(hasFlag("MainStoryEnding001Complete") ? "Breeder01" : "Breeder04");
        if (!hasFlag("FuguOjiEvent002")) {
            sendFuguFishing();
            // Fugu is still fishing, so the changes below, which hide Fugu02 and move the food
            // shop, have to wait.
            return;
        }
        hide("Fugu01", "Fugu02");
        if (hasFlag("CheckShioEvent03")) {
            hide("Fugu03", "FoodShop_01");
            show("FoodShop_07", "Baba02");
        }
    } else if (hasFlag("CheckArea26")) {
        if (hasFlag("BoatEvent003Complete")) {
            placeUmi("Breeder04");
            sendFuguFishing();
        }
    } else if (hasFlag("CheckArea17")) {
        placeUmi("Breeder03");
        sendFuguFishing();
    } else if (hasFlag("CheckArea10")) {
        // Just Fugu moves at this stage; Umi stays where the earlier steps left her.
        sendFuguFishing();
    }
}

void registerBeatenBosses()
{
    static constexpr std::pair<const char*, const char*> bosses[]{{"BossEvent001Complete", "Fish800"},
                                                                  {"MainStoryRyuComplete", "Fish801"},
                                                                  {"MainStoryManbouComplete", "Fish802"},
                                                                  {"MainStorySharkComplete", "Fish803"},
                                                                  {"MainStoryPenComplete", "Fish804"}};
    for (const auto& [flag, fish] : bosses) {
        // Makes the function repeatable: Init may run again, and a boss already in the book keeps
        // the size recorded there.
        if (!hasFlag(flag) || playerData().CheckFishReg(fish))
            continue;
        // The boss is entered at the largest size that its master data allows.
        playerData().SetFishState(fish, fishData().GetFishParam(fish)->m_SizeMax);
        playerData().SetFishReg(fish);
    }
}

} // namespace

// Scripts come first and the shared figures afterwards, so where both touch the same one the later
// call decides. arrangeTravellers must follow arrangeTutors for the same reason: both place
// Breeder01 and Fugu01.
void EventControl::Init()
{
    for (const Ref<EventScript>& script : m_Scripts)
        script->Init();

    arrangeTutors();
    arrangeRoadBlock();
    hideFoundSpots();
    arrangeShio();
    // Neither the toll road nor the travellers are touched until area 15 is unlocked.
    if (hasFlag("UnlockArea015")) {
        TollRoad::arrange();
        arrangeTravellers();
    }
    registerBeatenBosses();
}
