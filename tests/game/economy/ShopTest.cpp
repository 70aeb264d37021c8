/*
 * Runs shops, harvest beds, chests and capsule machines in a started game, mostly by tapping the
 * real buttons. Each case prepares a purse or a bag, buys or draws, and compares what is held
 * afterwards. Several restart the game before comparing, which shows that the result was saved and
 * not just displayed. Prices that a test does not fix itself are read from the master data.
 */
#include "data/master/CapsuleData.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "game/Hubs.h"
#include "game/economy/BoxData.h"
#include "game/economy/HarvestControl.h"
#include "game/economy/ShopControl.h"
#include "game/economy/ShopRules.h"
#include "game/economy/UIShop.h"
#include "game/events/EventObject.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"
#include "platform/Platform.h"
#include "support/BegunGame.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>

using shop::held;

namespace {

constexpr Vec2 TownSquare{-37, 3.5f};

// For the shops that lie beyond the story's gates.
void openFromAfar(Robot& robot, const std::string& id)
{
    // Calls the shop directly, without the walk to its keeper. The wait gives the pane time to
    // open before anything is tapped.
    gameMain().m_Shop->ShopShow(id);
    robot.wait(0.5f);
}

int priceOf(const std::string& item)
{
    return itemData().GetItemParam(item)->m_Buy;
}

std::string firstOf(const std::string& shopId)
{
    return ShopData::m_Instance->GetShopParam(shopId)->m_ItemIDList.at(0);
}

} // namespace

TEST(Shops, TheTownSellsForCoinsAndTickets)
{
    BegunGame game({.items = {{"Ticket", 30}}});
    putPlayerAt(game, TownSquare);
    openShop(game, "ZovraShop_01");
    buy(game, "Rod02");
    buy(game, "Bait01", 3);
    // A rod can be bought only once, unlike the bait, which is sold by the piece.
    EXPECT_TRUE(game.sees("Rod02/SoldOut"));
    closeShop(game);
    openShop(game, "FoodShop_01");
    buy(game, "Onigiri01", 2);
    closeShop(game);
    const std::string prize = firstOf("TicketShop_01");
    openShop(game, "TicketShop_01");
    buy(game, prize);
    closeShop(game);
    openShop(game, "VendingMachine01"); // the keeper last spoken to has no say in its currency
    buy(game, "Drink01");
    EXPECT_TRUE(game.sees("Plates/Money"));
    closeShop(game);

    // The purse is compared after a restart: 1000 less one rod at 150, three baits at 30, two
    // Onigiri01 at 40 and a drink at 50 leaves 630.
    game.comeBack();
    EXPECT_EQ(playerData().GetMoney(), 1000 - 150 - 3 * 30 - 2 * 40 - 50);
    EXPECT_EQ(held("Ticket"), 30 - priceOf(prize));
    EXPECT_EQ((std::vector{held("Bait01"), held("Onigiri01"), held(prize), held("Drink01")}),
              (std::vector{3, 2, 1, 1}));
    EXPECT_EQ(playerData().GetLv(), 3);
    // The rod that was bought is also the one in use.
    EXPECT_EQ(playerData().GetRodSkin(), "Rod02");
}

TEST(Shops, DiamondsBuyRadarsAndDecorationsAndBoatsMakeRoom)
{
    BegunGame game({.items = {{"Dia", 200}}});
    openFromAfar(game, "ZovraShop_02");
    buy(game, "Power01", 3);
    closeShop(game);
    // Power01 is not kept under its own id: three of them arrive as three Radar01. They cost 15 of
    // the 200 diamonds.
    EXPECT_EQ((std::vector{held("Power01"), held("Radar01"), held("Dia")}), (std::vector{0, 3, 185}));

    // The saved pick names an item that does not exist, so the shop has to choose a valid one when
    // it opens. The pick is therefore read only after that.
    Platform::get().preferences().setString("FancyShop_92", "NoSuchThing");
    openFromAfar(game, "FancyShop_01");
    const std::string pick = Platform::get().preferences().getString("FancyShop_92");
    buy(game, pick);
    closeShop(game);
    EXPECT_EQ(held("Dia"), 185 - priceOf(pick));

    const int room = playerData().GetAquaFishMax();
    openFromAfar(game, "BoatShop_01");
    buy(game, "Boat06");
    // Boat06 has used up all the coins, so the pane for the next boat must offer nothing but the
    // way back.
    game.tap("Boat07/Buy");
    game.wait(0.5f);
    keepsake(game, "too-dear");
    EXPECT_FALSE(game.sees("UIManager.OnItemLookEnter"));
    game.tap("UIManager.OnItemLookCancel");
    closeShop(game);
    game.comeBack();
    EXPECT_EQ(playerData().GetAquaFishMax(), room + 2);
    EXPECT_EQ(playerData().GetMoney(), 0);
}

TEST(Shops, ABoatMaterialIsSoldOnce)
{
    BegunGame game({.coins = 9000});
    openFromAfar(game, "ZovraShop_03");
    // The pane is opened and cancelled by hand because its price can only be read while it is
    // showing.
    ui().OnItemBuyShow("Parts08");
    EXPECT_EQ(ui().m_Shop->m_ItemPriceLabel->text(), "3000") << "the pane writes its price as a plain number";
    ui().OnItemBuyCancel();
    buy(game, "Parts08");
    EXPECT_TRUE(hasFlag("GetParts08") && game.sees("Parts08/SoldOut"));
    closeShop(game);

    // Handed over to the boat builder, it is still not sold again: the purchase is what counts.
    const shop::Item& paint = *itemData().GetItemParam("Parts08");
    // Taking the item away leaves its flag in place, and the offer stays sold out. Only removing
    // the flag opens it again, which proves that the flag decides and not the number held.
    playerData().SetItemState("Parts08", -1);
    EXPECT_EQ(shop::offerOf(paint, "ZovraShop_03"), shop::Offer::SoldOut);
    playerData().RemoveEventFlag("GetParts08");
    EXPECT_EQ(shop::offerOf(paint, "ZovraShop_03"), shop::Offer::Open);
}

TEST(Shops, AHarvestIsCookedAndGrowsBackTheNextDay)
{
    // The dish needs three Eat08, three Eat09 and one Eat04. The field supplies the first, and one
    // Eat09 is left over at the end.
    BegunGame game({.moreFlags = {"UnlockArea004", "UnlockArea005"}, .items = {{"Eat09", 4}, {"Eat04", 1}}});
    const Ref<Node> field = gameMain().GetBoxObject("Ninjin05");
    putPlayerAt(game, field->position() - Vec2(0, 1.5f));
    walkInto(game, field->child("Collision"));
    game.tap("UIManager.OnOpenPopEnter04");
    game.wait(0.6f);
    const HarvestControl& harvest = field->get<HarvestControl>();
    EXPECT_FALSE(harvest.m_Mask->isEnabled()) << "the crop flies out beyond its bed";
    keepsake(game, "harvest");
    // The crop is counted only after it has had time to fly to the player.
    game.wait(1.6f);
    EXPECT_EQ(held("Eat08"), 3);

    game.comeBack();
    // A restart on the same day must not bring the crop back. The bed is looked up again, since
    // the earlier reference dates from before the restart.
    EXPECT_FALSE(gameMain().GetBoxObject("Ninjin05")->child("Soil/Crop0").isShown());
    putPlayerAt(game, gameMain().GetCharaObject("CookShop_01")->position() - Vec2(0, 2));
    openShop(game, "CookShop_01");
    EXPECT_FALSE(game.sees("Eat06/Buy"));
    buy(game, "Eat05");
    // The ingredients are used up by the first dish, so a second one cannot be bought.
    EXPECT_FALSE(game.sees("Eat05/Buy"));
    closeShop(game);
    EXPECT_EQ((std::vector{held("Eat05"), held("Eat08"), held("Eat09"), held("Eat04")}), (std::vector{1, 0, 1, 0}));

    game.quit();
    // The day passes while the game is closed, so growth has to be worked out from the time away.
    game.stayAway(TimeSpan::fromDays(1));
    game.comeBack();
    const Ref<Node> grown = gameMain().GetBoxObject("Ninjin05");
    EXPECT_TRUE(grown->child("Soil/Crop0").isShown());
    EXPECT_TRUE(grown->get<HarvestControl>().m_Mask->isEnabled()) << "and grows within it again";
}

TEST(Boxes, TheHighestRollWinsAndRadarsWaitForTheirLesson)
{
    BegunGame game;
    // Bait01 with its 0 never wins against Power02 with its 1. Until the flag LimitRadar is set,
    // each Power02 that is drawn is handed out as Dia.
    const BoxData::BoxParam box{"", 15, {{"Bait01", 0}, {"Power02", 1}}};
    EXPECT_EQ(BoxData::SelectItemIDs(box, 14), Strings(14, "Dia"));
    playerData().AddEventFlag("LimitRadar");
    EXPECT_EQ(BoxData::SelectItemIDs(box, 14), Strings(14, "Power02"));

    // Each box gets its own index as its only item, so the id that comes back tells which box was
    // chosen. The pairs 20 and 21, and 70 and 71, lie on either side of a border between two
    // boxes. This overwrites the shared table.
    BoxData& boxes = *BoxData::m_Instance;
    for (int i = 0; BoxData::BoxParam & each : boxes.m_BoxItemParams)
        each.m_BoxItem = {{std::to_string(i++), 1}};
    EXPECT_EQ((Strings{boxes.GetNormal(20)[0], boxes.GetNormal(21)[0], boxes.GetRare(81)[0], boxes.GetQuest01(70)[0],
                       boxes.GetQuest01(71)[0]}),
              (Strings{"0", "1", "9", "12", "13"}));
}

TEST(Capsules, BothMachinesPayOutAndASecondSkinBecomesATicket)
{
    BegunGame game({.items = {{"Dia", 145}}});
    const size_t skins = playerData().GetAllItemID("Body").size();
    putPlayerAt(game, TownSquare);
    openCapsuleMachine(game, "CapsuleSkin01");
    drawCapsules(game, 12);
    // A draw gives either a new skin or, for one already owned, a ticket, so the two together must
    // make twelve whatever was drawn.
    const int won = int(playerData().GetAllItemID("Body").size() - skins);
    EXPECT_GT(held("Ticket"), 0);
    EXPECT_EQ(won + held("Ticket"), 12);
    openCapsuleMachine(game, "CapsuleSkin01");
    game.tap("UIManager.OnShowCapsuleLineUp01");
    game.wait(0.5f);
    keepsake(game, "skin-line-up");
    // The line-up has 15 skins, and those not yet won show None.
    EXPECT_EQ(int(game.findAll("Slot*/None").size()), 15 - won);
    game.tap("UIManager.OnCloseCapsuleLineUp01");
    game.tap("UIManager.OnCloseCapsuleMenu");

    openCapsuleMachine(game, "CapsuleAccessory01");
    drawCapsules(game, 2);
    openCapsuleMachine(game, "CapsuleAccessory01");
    // Fourteen draws have cost 140 of the 145 diamonds, and the remaining 5 do not pay for
    // another.
    EXPECT_FALSE(game.sees("UIManager.OnEnterCapsule"));
    game.tap("UIManager.OnShowCapsuleLineUp02");
    game.wait(0.5f);
    keepsake(game, "accessory-line-up");
    game.comeBack();
    EXPECT_EQ(held("Dia"), 5);
    ASSERT_FALSE(playerData().GetAllItemID("Accessory").empty());
    EXPECT_TRUE(hasFlag(playerData().GetAllItemID("Accessory")[0]));
}

TEST(Boxes, AChestHandsOutWhatItDraws)
{
    BegunGame game;
    // Adds up the pieces of all items, so the test holds whichever items the chest draws.
    const auto total = [] {
        int count = 0;
        for (const auto& item : playerData().m_ItemState)
            count += item->m_Count;
        return count;
    };
    const int before = total();
    examine(game, *gameMain().GetBoxObject("Box01"));
    game.tap("UIManager.OnCloseBoxResult");
    EXPECT_GE(total(), before + 5);
    EXPECT_LE(total(), before + 14);
}

TEST(Capsules, AMachineWithoutPrizesOfItsOwnTakesNoDiamonds)
{
    BegunGame game({.items = {{"Dia", 20}}});
    putPlayerAt(game, TownSquare);
    openCapsuleMachine(game, "CapsuleAccessory01");
    EventObject& marker = gameMain().m_CheckTarget->get<EventObject>();
    const size_t accessories = playerData().GetAllItemID("Accessory").size();
    // The prize is copied from the real machine before the marker is given another id. What is
    // then tested is a valid prize shown for a machine that has none of its own: nothing may be
    // paid and nothing handed out.
    const CapsuleData::CapsuleItemParam prize =
        CapsuleData::m_Instance->GetCapsuleParam(marker.m_Value.at(0))->m_CapsuleItem.at(0);
    marker.m_ID = "CapsuleMachine03";
    gameMain().ShowCapsuleResult(prize);
    EXPECT_EQ(held("Dia"), 20);
    EXPECT_EQ(playerData().GetAllItemID("Accessory").size(), accessories);
}
