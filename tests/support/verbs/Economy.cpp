/*
 * Plays the town's economy through the buttons that a player would tap. The verbs share no state
 * of their own: they read the game's panels to see which step comes next, so they must run in the
 * order that the screens allow, such as opening a shop before buying. Taps that end a step mostly
 * go through tapAndKeep, which takes a picture first.
 */
#include "support/verbs/Economy.h"

#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Toggle.h"
#include "game/Hubs.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/economy/BuildingControl.h"
#include "game/economy/QuestControl.h"
#include "game/economy/ShopControl.h"
#include "game/economy/ShopRules.h"
#include "game/economy/UIBuildingPop.h"
#include "game/economy/UIQuest.h"
#include "game/economy/UIShop.h"
#include "game/events/EventObject.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "support/verbs/Read.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

namespace {

// Sits through whatever ads come first.
void waitPastAds(Robot& robot, const std::function<bool()>& condition, const std::string& what)
{
    // The condition is tried first, so no ad is looked for once it holds. After ads were cleared
    // it is tried again in the same pass.
    robot.waitUntil([&] { return condition() || (clearAds(robot) && condition()); }, what);
}

void waitForBoard(Robot& robot)
{
    // The close button can be there while the board still holds its lock, so both are checked.
    waitPastAds(
        robot, [&] { return robot.canTap("UIManager.OnCloseQuest") && !ui().m_Quest->m_ButtonLock; },
        "the quest board");
}

void tapInList(Robot& robot, Node& row)
{
    robot.scrollTo(row);
    robot.tap(row);
}

Node& nearestMarker(Robot& robot, const std::function<bool(const EventObject&)>& wanted)
{
    std::vector<EventObject*> markers = gameMain().node().parent()->findAll<EventObject>(Node::Search::All);
    std::erase_if(markers, [&](const EventObject* marker) { return !wanted(*marker); });
    // Must come before the search below, since std::ranges::min needs at least one element.
    if (markers.empty())
        robot.fail("there is no such machine");
    return std::ranges::min(
               markers, {},
               [](const EventObject* marker) { return length(marker->node().position() - player().node().position()); })
        ->node();
}

// Tells which button confirms a purchase in a pane. A pane without a case of its own, and Count,
// get the plain item button.
const char* confirmationOf(shop::Pane pane)
{
    switch (pane) {
    case shop::Pane::Dish: return "UIManager.OnShopFoodBuyEnter";
    case shop::Pane::Customize: return "UIManager.OnItemCustomizeBuyEnter";
    case shop::Pane::Ticket: return "UIManager.OnShopTicketBuyEnter";
    case shop::Pane::Equipment: return "UIManager.OnItemLookEnter";
    case shop::Pane::Count: break;
    }
    return "UIManager.OnItemBuyEnter";
}

void tapAndKeep(Robot& robot, const std::string& target, const std::string& picture)
{
    // The picture has to come before the tap, which may take the screen away.
    robot.waitUntil([&] { return robot.canTap(target); }, target);
    robot.wait(0.4f);
    keepsake(robot, picture);
    robot.tap(target);
}

} // namespace

void openQuestBoard(Robot& robot)
{
    robot.tap("UIManager.OnShowQuest");
    waitForBoard(robot);
}

void closeQuestBoard(Robot& robot)
{
    waitForBoard(robot);
    tapAndKeep(robot, "UIManager.OnCloseQuest", "quest-board");
}

void acceptQuest(Robot& robot, const std::string& quest)
{
    robot.tap("UIManager.OnEnterQuest(" + quest + ")");
}

void handInQuest(Robot& robot, const std::string& quest)
{
    // The giver is read from the player's own state of the quest, so the quest must have been
    // accepted before.
    speakTo(robot, playerData().GetPlayerQuestState(quest)->m_CharaID);
    // Talking to the giver opens one of two lists. The fish list is the one tested, and an item is
    // handed over otherwise.
    if (popups().m_FishList->isVisible())
        handOverFish(robot);
    else
        handOverItem(robot);
    readOn(robot);
    // The thanks may start with a level-up, which hides the way to the second pop until it is
    // closed. Waiting for either one covers both cases.
    robot.waitUntil(
        [&] { return robot.canTap("UIManager.OnCloseQuestLevelUp") || robot.canTap("UIManager.OnCloseQuestGetPop"); },
        "the quest's thanks");
    if (robot.canTap("UIManager.OnCloseQuestLevelUp"))
        robot.tap("UIManager.OnCloseQuestLevelUp");
    robot.tap("UIManager.OnCloseQuestGetPop");
    if (!hasFlag("QuestTutorial003")) // there a scene follows instead
        waitForBoard(robot);
}

void claimQuest(Robot& robot, const std::string& quest)
{
    tapAndKeep(robot, "UIManager.OnShowReword(" + quest + ")", "quest-claim");
    // Some claims show a reward to confirm and others go straight on, so the second tap depends on
    // the panel.
    if (ui().m_Quest->m_Reword->isVisible())
        tapAndKeep(robot, "UIManager.OnEnterReword", "quest-effect");
    // Waits for the close button first, because only then does the board's visibility tell whether
    // there is something left to close.
    robot.waitUntil([] { return ui().m_Quest->m_CloseButton->isShown(); }, "the next quest");
    if (ui().m_Quest->m_Quest->isVisible())
        closeQuestBoard(robot);
}

void resetQuests(Robot& robot)
{
    robot.tap("UIManager.OnQuestReloadShow");
    tapAndKeep(robot, "UIManager.OnQuestReloadEnter", "quest-reset");
    watchVideo(robot);
    // The lock has to be seen on before waitForBoard waits for it to go off. Otherwise the old
    // board, still unlocked, would pass for the new one.
    robot.waitUntil([] { return ui().m_Quest->m_ButtonLock; }, "the new quests");
    waitForBoard(robot);
}

void handOverFish(Robot& robot)
{
    // Walks over a copy, so the taps cannot upset the loop if the list changes. With a limit of 2
    // and five rows, the rows after the second selected one are passed over.
    for (const Ref<Node>& row : std::vector(popups().m_SimpleListItems)) {
        if (int(popups().m_SelectItems.size()) < popups().m_SelectLimit)
            tapInList(robot, *row);
    }
    tapAndKeep(robot, "UIManager.OnFishDeliveryMenuEnter", "hand-over-fish");
}

void handOverItem(Robot& robot)
{
    // Tries the tabs in turn until one shows an item with a "Send" button. Once it is seen, the
    // remaining tabs are left alone.
    for (Node* tab : robot.findAll("UIManager.OnChangeTab")) {
        if (!robot.sees("Send") && robot.canTap(*tab))
            robot.tap(*tab);
        robot.wait(0.3f);
    }
    tapInList(robot, robot.waitFor("Send"));
    tapAndKeep(robot, "UIManager.OnItemDeliveryMenuEnter", "hand-over-item");
}

void openShop(Robot& robot, const std::string& shop)
{
    // Machines are markers on the map and several may share an id, so the nearest is used. Other
    // ids are people to speak to.
    if (text::contains(shop, "VendingMachine"))
        examine(robot, nearestMarker(robot, [&](const EventObject& marker) { return marker.m_ID == shop; }));
    else
        speakTo(robot, shop);
    robot.waitFor("UIManager.OnShopClose");
}

void buy(Robot& robot, const std::string& item, int count)
{
    robot.scrollTo(robot.waitFor("Shop/Frame/List/Content/" + item));
    robot.tap("Content/" + item + "/Buy");
    // The purchase starts at one, so a count of 3 taps the plus button twice and a count of 1 not
    // at all.
    for (int i = 1; i < count; ++i)
        robot.tap("UIManager.OnItemCountPlus");
    // The offer is read after the tap on Buy, as its pane decides which confirmation to expect.
    tapAndKeep(robot, confirmationOf(shop::paneFor(*ui().m_Shop->m_offer, ui().m_Shop->m_shopId)), "buy-" + item);
    if (shop::grantsLevels(item))
        tapAndKeep(robot, "UIManager.OnItemEquipEnter", "new-rod");
}

void closeShop(Robot& robot)
{
    tapAndKeep(robot, "UIManager.OnShopClose", "shop");
    readOn(robot);
}

void openCapsuleMachine(Robot& robot, const std::string& lineUp)
{
    examine(robot, nearestMarker(robot, [&](const EventObject& marker) { return contains(marker.m_Value, lineUp); }));
    robot.waitFor("UIManager.OnCloseCapsuleMenu");
}

void drawCapsules(Robot& robot, int count)
{
    // Draws again from the open result, and closes it once after the last draw. The count must be
    // at least 1, since the closing tap waits for a result.
    for (int i = 0; i < count; ++i) {
        tapAndKeep(robot, "UIManager.OnEnterCapsule", "capsule");
        robot.waitFor("UIManager.OnCloseCapsuleResult");
    }
    tapAndKeep(robot, "UIManager.OnCloseCapsuleResult", "capsule-prize");
}

void enterExhibit(Robot& robot)
{
    walkInto(robot, BuildingControl::aquarium().m_Event->node());
    // Walking in may have opened the building already, and then there is no button to tap.
    if (!ui().m_Building->isVisible())
        robot.tap("UIManager.OnBuildingOpen");
    robot.waitFor("UIManager.OnBuildingMenuClose");
}

void donateFish(Robot& robot)
{
    robot.tap("UIManager.OnAddFishOpen");
    robot.wait(0.5f);
    for (const Ref<UIAquaFishObject>& row : ui().m_BuildingPop->m_SimpleListItems) {
        // Checked just before each tap, so a row that an earlier choice made unavailable is
        // skipped.
        if (!row->m_Lock->isOn() && row->node().get<OpacityGroup>().isInteractable())
            tapInList(robot, row->node());
    }
    tapAndKeep(robot, "UIManager.OnFishDeliveryMenuEnter", "donation");
    robot.waitFor("Book/Celebration", 120);
    tapAndKeep(robot, "UIManager.OnCloseBookFish", "registration");
}

void collectCoins(Robot& robot)
{
    robot.tap("UIManager.OnGetCoin");
}

void rankUp(Robot& robot)
{
    robot.tap("UIManager.OnAddMoneyOpen");
    tapAndKeep(robot, "UIManager.OnAddMoneyEnter", "rank-up-offer");
    // Lets the works get under way for their picture, before the result's button is awaited.
    robot.wait(2.5f);
    keepsake(robot, "rank-up-works");
    tapAndKeep(robot, "UIManager.OnAddEnterClose", "rank-up-result");
}

void leaveExhibit(Robot& robot)
{
    tapAndKeep(robot, "UIManager.OnBuildingMenuClose", "exhibit");
}
