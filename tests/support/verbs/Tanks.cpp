/*
 * Drives the aquarium by the taps that a player would make, and reads the game's own state to
 * learn what is needed and when it is done. Feeding, selling and the like act on the tank now
 * shown, so showTank comes first when a certain one is meant. Selling and moving share selectFish,
 * which needs its list to be open. makeRoom joins these verbs: it sells tank by tank, and unlocks
 * more tanks when that is not enough.
 */
#include "support/verbs/Tanks.h"

#include "data/GameConstant.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/KeptFish.h"
#include "game/aquarium/UIAquaAccessoryControl.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIManager.h"
#include "support/Robot.h"
#include "support/verbs/Shell.h"

#include <fmt/format.h>

namespace {

GameAqua& aquarium()
{
    return *gameManager().m_Aqua;
}

int unlockedTanks()
{
    // As tanks are numbered from 0 and opened in turn, this count is also the number of the next
    // locked one.
    return int(std::ranges::count_if(playerData().m_AquaState, [](const auto& tank) { return tank->m_Unlock; }));
}

Node& scrolledTo(Robot& robot, const std::string& row)
{
    Node& node = robot.waitFor(row);
    robot.wait(0.3f); // the list is laid out, and its rows arrive
    robot.scrollTo(node);
    return node;
}

Vec2 onStage(Vec2 inTank)
{
    // Accessories are placed relative to the aquarium's node, while the finger works in stage
    // units, so the point goes through the world and the screen.
    return Screen::get().toStage(Camera::main()->worldToScreen(aquarium().node().position() + inTank));
}

} // namespace

void openTanks(Robot& robot)
{
    if (!ui().m_Aqua->isShown())
        robot.tap("UIManager.OnChangeScreenAqua");
}

void leaveTanks(Robot& robot)
{
    if (ui().m_Aqua->isShown())
        robot.tap("UIManager.OnChangeScreenMain");
}

void showTank(Robot& robot, int tank)
{
    openTanks(robot);
    // Moves one tank per tap and reads the number anew each time. As many turns as there can be
    // tanks, without arriving, mean that the taps lead nowhere.
    for (int turns = 0; aquarium().m_AquaNum != tank; ++turns) {
        if (turns == GameConstant::AQUA_MAX_COUNT)
            robot.fail(fmt::format("tank {} cannot be reached", tank));
        robot.tap(aquarium().m_AquaNum < tank ? "UIManager.OnAquaListNext" : "UIManager.OnAquaListPrev");
    }
}

int unlockTank(Robot& robot)
{
    // Taken before the unlocking, which raises the count: with tanks 0 and 1 open, this is 2, the
    // tank to open and the number to return.
    const int tank = unlockedTanks();
    showTank(robot, tank);
    robot.tap("UIManager.OnAquaUnlockCheck");
    robot.tap("UIManager.OnAquaUnlockEnter");
    watchVideo(robot);
    robot.waitUntil([] { return aquarium().tank().m_Unlock; }, "the tank to open");
    return tank;
}

void nameTank(Robot& robot, const std::string& name)
{
    openTanks(robot);
    robot.tap("UIManager.OnAquaChangeName");
    robot.type(name);
    robot.step(2);
}

void feedTank(Robot& robot, const std::string& foodId)
{
    openTanks(robot);
    robot.tap("UIManager.OnAquaOpenFoodList");
    // Food in stock is used from its own row; without any, the row's other button leads to the
    // video.
    if (playerData().CheckItemState(foodId) > 0) {
        robot.tap(foodId + "/Use");
        robot.tap(foodId + "/Frame/Enter");
        return;
    }
    robot.tap(foodId + "/Off");
    robot.tap("FoodVideo/Frame/Enter");
    watchVideo(robot);
    robot.waitUntil([] { return !aquarium().tank().m_FoodEndTime.empty(); }, "the food");
}

Strings fishInTank(const FishChoice& choice)
{
    // Works on a copy, so the tank's own list stays as it is. Ids with no fish behind them are
    // dropped, and an empty choice is tested before the call, since calling it would throw.
    Strings chosen = aquarium().tank().m_GUID;
    std::erase_if(chosen, [&](const std::string& guid) {
        const auto fish = KeptFish::find(guid);
        return !fish || fish->locked || (choice && !choice(*fish));
    });
    return chosen;
}

void selectFish(Robot& robot, const Strings& guids)
{
    // One tap does for all the unlocked fish. The lists are compared with their order, so the same
    // ids in another order are tapped row by row.
    if (guids == fishInTank())
        return robot.tap("UIManager.OnAquaAllSelect");
    for (const std::string& guid : guids)
        robot.tap(scrolledTo(robot, "Content/" + guid));
}

void sellFish(Robot& robot, const Strings& guids)
{
    openTanks(robot);
    robot.tap("UIManager.OnAquaShowFishList");
    selectFish(robot, guids);
    robot.tap("UIManager.OnAquaFishSellCheck");
    robot.tap("UIManager.OnAquaFishSellEnter");
    robot.tap("UIManager.OnAquaCloseFishList");
}

void moveFish(Robot& robot, const Strings& guids, int toTank)
{
    openTanks(robot);
    robot.tap("UIManager.OnAquaShowFishList02");
    selectFish(robot, guids);
    robot.tap("UIManager.OnAquaFishMoveCheck");
    // The rows count from 1, so tank 0 is "Content/Aqua_1".
    robot.tap(scrolledTo(robot, fmt::format("Content/Aqua_{}", toTank + 1)));
    robot.tap("UIManager.OnAquaFishMoveEnter");
    robot.tap("UIManager.OnAquaCloseFishList");
}

void toggleFishLock(Robot& robot, const std::string& guid)
{
    openTanks(robot);
    robot.tap("UIManager.OnAquaShowFishList03");
    robot.tap(scrolledTo(robot, "Content/" + guid).child("Lock"));
    robot.tap("UIManager.OnAquaCloseFishList");
}

void makeRoom(Robot& robot, int places, const FishChoice& spare)
{
    // Asked again after each sale and each new tank, so the work stops as soon as there is room.
    const auto crowded = [places] { return playerData().GetAquaFishLimit() < places; };
    const bool wasInTown = !ui().m_Aqua->isShown();
    for (int tank = 0; crowded() && tank < unlockedTanks(); ++tank) {
        showTank(robot, tank);
        // Without a choice, fishInTank gives every unlocked fish, so a call that leaves out
        // `spare` may sell whole tanks. Everything spared in a tank goes at once, even if fewer
        // places would do.
        if (const Strings spared = fishInTank(spare); !spared.empty())
            sellFish(robot, spared);
    }
    while (crowded()) {
        if (unlockedTanks() == GameConstant::AQUA_MAX_COUNT)
            robot.fail("every tank is full of fish that must be kept");
        unlockTank(robot);
    }
    if (wasInTown)
        leaveTanks(robot);
}

void openDecorating(Robot& robot)
{
    openTanks(robot);
    // Tapped only while the menu is closed, so that calling this twice does no harm.
    if (!ui().m_AquaFooter->m_CustomizeMenu->isShown())
        robot.tap("UIManager.OnAquaShowCustomize");
}

void closeDecorating(Robot& robot)
{
    robot.tap(*ui().m_AquaFooter->m_CompleteButton);
}

void tapDecoration(Robot& robot, const std::string& itemId)
{
    openDecorating(robot);
    // The start of an item's id names its tab, so "Floor" ids are looked for under the floor tab.
    for (const char* tab : {"Theme", "Back", "Floor", "Accessory"}) {
        if (itemId.starts_with(tab))
            robot.tap(fmt::format("UIManager.OnAquaChange{}Tab", tab));
    }
    const std::string icon = "List/" + itemId;
    // The list may open on any page. It is turned back until the icon or the first page is
    // reached, then forward, so no page is missed.
    while (!robot.sees(icon) && robot.sees("Menu/Prev"))
        robot.tap("Menu/Prev");
    while (!robot.sees(icon))
        robot.tap("Menu/Next");
    robot.tap(icon);
}

void dragAccessory(Robot& robot, const Node& accessory, Vec2 to)
{
    // Press, move and release fall on separate steps, so that the game sees a drag and not one
    // jump.
    robot.press(onStage(accessory.localPosition()));
    robot.step(2);
    robot.moveTo(onStage(to));
    robot.step(2);
    robot.release();
    robot.step(2);
}

void tapAccessory(Robot& robot, const Node& accessory)
{
    robot.tapAt(onStage(accessory.localPosition()));
    robot.wait(0.2f);
}

void placeAccessory(Robot& robot, const std::string& itemId, Vec2 at)
{
    tapDecoration(robot, itemId);
    // The new accessory appears some time after the tap, and stays the temporary one until it is
    // confirmed below.
    robot.waitUntil([] { return bool(aquarium().m_TempAccessory); }, "the accessory");
    dragAccessory(robot, aquarium().m_TempAccessory->node(), at);
    robot.tap("UIManager.OnAquaEnterCustomizeAccessory");
}
