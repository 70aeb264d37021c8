/*
 * Drives the bag, the delivery lists and a box's details in a begun game, mostly by tapping
 * handlers by name and reading widgets by path. Each test starts from a save holding just the
 * items or fish it needs, then checks both what the screen offers and what a tap left in the
 * game's state. Steps within a test build on each other: a later tap acts on the screen, the life
 * or the selection that the earlier ones left behind.
 */
#include "Screens.h"
#include "data/GameUtils.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/fishing/FishingControl.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIItemGet.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "support/verbs/Fishing.h"

#include <gmock/gmock.h>

TEST(Bag, OffersWhatCanBeUsedInTown)
{
    BegunGame game({.items = {{"Bait01", 7}, {"Radar01", 1}, {"Onigiri01", 123}, {"Eat05", 1}, {"Letter01", 1}}},
                   screenPictures);
    // The save holds a radar, but without this flag the bag is expected to show no row for it.
    playerData().RemoveEventFlag("LimitRadar");
    game.tap("UIManager.OnShowItem");
    inspect(game, "bag");
    EXPECT_EQ(textAt(game, "Bait01/Num/Label"), "×07");
    EXPECT_EQ(textAt(game, "Bait01/Use/Text"), "つける");
    EXPECT_FALSE(game.sees("Content/Radar01"));

    game.tap("Frame/Aqua");
    EXPECT_EQ(textAt(game, "Onigiri01/Num/Label"), "×123");
    EXPECT_FALSE(game.sees("Onigiri01/Use"));
    EXPECT_FALSE(game.sees("Eat05/Use"));
    game.tap("UIManager.OnCloseItem");
    // At full life food has no Use button. Life is lowered while the bag is closed, and the button
    // is looked for once it is open again.
    playerData().SetLife(50);
    game.tap("UIManager.OnShowItem");
    game.waitFor("Eat05/Use", 1);

    game.tap("Frame/Other");
    game.waitFor("Content/Letter01", 1);
    EXPECT_FALSE(game.sees("Letter01/Num"));

    game.tap("Item/Frame/Fishing");
    // Cancelling comes first because it leaves the bag open, so the same Use button can be tapped
    // again; accepting closes the bag and starts the bait's effect.
    for (const char* answer : {"UIManager.OnCancelItem", "UIManager.OnEnterItem"}) {
        game.tap("Bait01/Use");
        EXPECT_THAT(textAt(game, "ItemUse/Frame/Question"), testing::EndsWith("</color>を\nつりざおにつけますか？"));
        inspect(game, "bag-use");
        game.tap(answer);
    }
    EXPECT_FALSE(ui().m_Item->node().isShown());
    game.waitFor("Effect/Bait");
}

TEST(Bag, InBattleOffersSnacksOneAtATime)
{
    BegunGame game({.items = {{"Onigiri01", 2}, {"Drink01", 1}}}, screenPictures);
    hookFish(game);
    game.tap("UIManager.OnShowQuick");
    game.tap("Onigiri01/Use");
    game.tap("UIManager.OnEnterItem");
    // One of the two Onigiri01 has just been eaten. Its row now carries UseOff, while Drink01 can
    // still be used: the block is on that item, not on the whole list.
    game.tap("UIManager.OnShowQuick");
    inspect(game, "bag-battle");
    EXPECT_TRUE(game.sees("Onigiri01/UseOff"));
    EXPECT_FALSE(game.sees("Onigiri01/Use"));
    EXPECT_TRUE(game.sees("Drink01/Use"));
    game.tap("UIManager.OnCloseQuick");
    EXPECT_EQ(ui().m_Item->m_Category, ItemData::ItemCategory::Aqua);
}

TEST(Bag, OffersToGiveOnlyWhatThereIsEnoughOf)
{
    BegunGame game({.items = {{"Parts01", 3}, {"Parts02", 2}, {"Parts03", 9}, {"Parts14", 2}}}, screenPictures);
    UIItem& bag = *ui().m_Item;
    // The request is set before the bag opens. With a limit of 3, Parts01 (3 held) is offered and
    // Parts02 (2 held) is not; Parts03 has 9 but is not asked for. Parts14 is offered with 2, and
    // the question names 2, so the limit does not hold it back.
    bag.m_SendMode = true;
    bag.m_SendItemIDs = {"Parts01", "Parts02", "Parts14"};
    bag.m_SendItemLimit = 3;
    game.tap("UIManager.OnShowItem");
    game.tap("Frame/Other");
    game.waitFor("Parts01/Send", 1);
    EXPECT_FALSE(game.sees("Parts02/Send"));
    EXPECT_FALSE(game.sees("Parts03/Send"));

    game.scrollTo(game.waitFor("Parts14/Send"));
    game.tap("Parts14/Send");
    inspect(game, "bag-give");
    EXPECT_THAT(textAt(game, "ItemSend/Frame/Question"), testing::HasSubstr("2こ"));
    EXPECT_EQ(textAt(game, "Counts/After"), "0");
    game.tap("UIManager.OnItemDeliveryMenuCancel");
    EXPECT_FALSE(game.sees("ItemSend"));
}

TEST(BoxDetails, AreEmptyForABoxOfMoneyAlone)
{
    BegunGame game;
    UIItemGet& details = *popups().m_ItemGetSyousaiPop;
    // A real item is shown first, so that the empty call has something to clear away.
    details.ShowItem({itemData().GetItemParam("Bait01")});
    details.ShowItem({});
    EXPECT_EQ(details.m_Content->childCount(), 0);
    EXPECT_EQ(details.m_TakaraFutaOpen->childCount(), 0);
}

TEST(FishSelect, HandsOverExactlyTheNumberAskedForAndNeverALockedFish)
{
    BegunGame game({.fish = {{"Fish002"}, {"Fish002"}, {"Fish006"}}}, screenPictures);
    UIPop& list = popups();
    list.m_FishList->show();
    list.m_SelectLimit = 2;
    list.AddFishButtonActive(false);
    // Rows are added in the order of these ids, so fish[i] and m_SimpleListItems.at(i) are the
    // same fish in the checks below.
    const Strings fish = playerData().GetAllFishItemGUID();
    for (const std::string& guid : fish) {
        const Strings& values = *playerData().GetItemValue(guid);
        list.SetAddFishListObject(guid, fishData().GetFishParam(values.at(0)), values, 48, false);
    }
    const auto canHandOver = [&] { return game.canTap("UIManager.OnFishDeliveryMenuEnter"); };
    Node &first = *list.m_SimpleListItems.at(0), &second = *list.m_SimpleListItems.at(1),
         &third = *list.m_SimpleListItems.at(2);

    game.tap(first);
    EXPECT_FALSE(canHandOver());
    EXPECT_TRUE(game.sees("=1 / 2匹"));
    game.tap(second);
    EXPECT_TRUE(canHandOver());
    inspect(game, "fish-select");
    // Both places are taken, so pressing a third row must neither add it nor push out an earlier
    // choice.
    game.tapAt(Robot::centreOf(third));
    EXPECT_EQ(list.m_SelectItems, (Strings{fish[0], fish[1]}));

    // Locking a chosen fish also drops it from the selection. That leaves 1 of 2, so handing over
    // is refused until the third fish fills the place, and pressing the locked row does not bring
    // it back.
    game.tap(second.child("Lock"));
    EXPECT_TRUE(GameUtils::GetFishItemLock(*playerData().GetItemValue(fish[1])));
    EXPECT_FALSE(canHandOver());
    game.tapAt(Robot::centreOf(second));
    EXPECT_EQ(list.m_SelectItems, Strings{fish[0]});
    inspect(game, "fish-select-locked");

    game.tap(third);
    EXPECT_EQ(list.m_SelectItems, (Strings{fish[0], fish[2]}));
    EXPECT_TRUE(canHandOver());
}
