/*
 * Checks the collections a player builds up: the exhibit that takes fish and earns coins, the fish
 * book, and the dressing room. The exhibit tests start from a save whose building record is
 * written by a helper, go in through the door, and compare labels and buttons with that record.
 * Several tests restart the game before their last checks, so these read what was saved and not
 * what was still in memory.
 */
#include "base/Number.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/Hubs.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/economy/BuildingControl.h"
#include "game/economy/UIBook.h"
#include "game/economy/UIBuildingFooter.h"
#include "game/economy/UIBuildingPop.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "support/BegunGame.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>

namespace {

// Turns a save into one where the exhibit stands at the given rank and income. It replaces
// moreFlags and edit outright, so whatever a caller sets in those two is lost; fish, coins and
// other fields pass through.
PreparedSave withAquarium(int rank, int income, PreparedSave save)
{
    std::erase(save.flags, "Building01a");
    save.moreFlags = {"Building01b", "LimitBuilding", "TutorialBuildingEventComplete"};
    // Captures by copy because the save runs this later, after the helper has returned and its
    // arguments are gone.
    save.edit = [=](PlayerData& player) {
        // Replaces the whole list, so this is the player's single building. The rank is read back
        // below as m_LimitLevel and the income as m_Money.
        player.m_BuildingState = {
            Shared<PlayerData::PlayerBuildingState>::make({"Building01", "水族館", "", 1, rank, income, 1000, "", 0})};
    };
    return save;
}

// The exhibit's saved record, looked up at each call so that it is current after a restart. An
// exhibit without a record must not be asked for.
PlayerData::PlayerBuildingState& aquarium()
{
    return *BuildingControl::aquarium().record();
}

void tapAndLook(Robot& robot, const std::string& target)
{
    // The pause lets the screen settle after the tap before it is kept and before the caller
    // checks it.
    robot.tap(target);
    robot.wait(0.8f);
    keepsake(robot, "after-tap");
}

} // namespace

// Of the two Fish005 one is given, and Fish002 is not grown, so three kinds are donated and two
// fish stay behind. The restart then confirms the coins, the income and the register.
TEST(Exhibit, DonationsRaiseTheIncomeAndTheTillIsCollected)
{
    BegunGame game(withAquarium(
        1, 100, {.fish = {{"Fish005", 999}, {"Fish005", 999}, {"Fish030", 999}, {"Fish024", 999}, {"Fish002"}}}));
    enterExhibit(game);
    EXPECT_FALSE(game.canTap("UIManager.OnGetCoin"));
    donateFish(game);
    const Strings donated{"Fish005", "Fish030", "Fish024"};
    int income = 100;
    for (const std::string& id : donated)
        income += (fishData().GetFishParam(id)->m_Sell + 9) / 10;
    EXPECT_TRUE(game.sees("=3種類"));
    // With nothing suitable left to give, the button for adding fish goes away.
    EXPECT_FALSE(game.sees("UIManager.OnAddFishOpen"));

    game.wait(30);
    // Noted before collecting, because the till is emptied and the purse must have grown by
    // exactly this much.
    const int stored = aquarium().m_LastMoney;
    EXPECT_GT(stored, 0);
    collectCoins(game);
    EXPECT_EQ(aquarium().m_LastMoney, 0);
    leaveExhibit(game);
    game.comeBack();
    EXPECT_EQ(playerData().GetMoney(), 1000 + stored);
    EXPECT_EQ(aquarium().m_Money, income);
    EXPECT_TRUE(std::ranges::is_permutation(playerData().GetFishRegList(), donated));
    EXPECT_EQ(playerData().GetAquaAllFishList().size(), 2u);
}

// The tank button's badge counts the fish that have grown up unseen: a donated one is no longer among them.
TEST(Exhibit, TheTankBadgeLosesTheFishThatWereGiven)
{
    BegunGame game(withAquarium(1, 100, {.fish = {{"Fish005", 999}, {"Fish005", 999}, {"Fish030", 999}, {"Fish002"}}}));
    const Node& badge = *ui().m_Footer->m_FishInfo;
    ASSERT_TRUE(badge.isShown());
    EXPECT_EQ(badge.get<Label>("Text").text(), "3");
    enterExhibit(game);
    // Gives one Fish005 and the Fish030. The second Fish005 is of a kind already given and stays,
    // so the badge falls from 3 to 1.
    donateFish(game);
    leaveExhibit(game);
    EXPECT_TRUE(badge.isVisible());
    EXPECT_EQ(badge.get<Label>("Text").text(), "1");
}

TEST(Exhibit, TakesNeitherADamagedFishNorOneLockedAfterItWasSelected)
{
    // Three equal fish, made by the vector's count and value form; it is not a list of two
    // entries.
    BegunGame game(withAquarium(1, 100, {.fish = {3, {"Fish005", 999}}}));
    const Strings fish = playerData().GetAquaAllFishList();
    // Spoils the species id before the exhibit opens, so this fish gets no row and two remain.
    playerData().GetItemValue(fish[0])->at(0) = "Fish777";
    enterExhibit(game);
    tapAndLook(game, "UIManager.OnAddFishOpen");
    const auto& rows = ui().m_BuildingPop->m_SimpleListItems;
    ASSERT_EQ(rows.size(), 2u);
    game.tap(rows[0]->node());
    // Locked after being selected, which must empty the selection and take the delivery button
    // away with it.
    game.tap(rows[0]->m_Lock->node());
    EXPECT_FALSE(game.sees("UIManager.OnFishDeliveryMenuEnter"));
    game.tap(rows[1]->node());
    game.tap("UIManager.OnFishDeliveryMenuEnter");
    // Just the third fish was delivered. The damaged one is still in the tank, neither taken nor
    // thrown away.
    EXPECT_EQ(playerData().GetAquaAllFishList(), (Strings{fish[0], fish[1]}));
}

// Climbs from rank 1 to 7. The coins cover the first five steps and leave 99,999, one short of the
// last price, so the sixth has to wait for the till to be collected.
TEST(Exhibit, RisesThroughEveryRank)
{
    BegunGame game(withAquarium(1, 36000, {.coins = 224999}));
    const Sprite& oldHouse = gameMain().m_HouseObject->get<Sprite>("House/Body");
    const int oldOrder = oldHouse.order();
    // Registers forty kinds of fish, Fish007 to Fish280, straight in the player data, so that no
    // rank is held back for want of donations.
    for (int i = 1; i <= 40; ++i) {
        playerData().SetFishState(fmt::format("Fish{:03}", i * 7), 1);
        playerData().SetFishReg(fmt::format("Fish{:03}", i * 7));
    }
    enterExhibit(game);
    for (int rank = 1; rank < 6; ++rank) {
        game.wait(2);
        keepsake(game, "hall");
        rankUp(game);
    }
    const UIBuildingFooter& footer = *ui().m_BuildingFooter;
    // Reads both price labels, of the active and of the greyed button, each time it is called.
    const auto prices = [&] { return Strings{footer.m_AddMoneyLabel->text(), footer.m_AddMoneyLabelOff->text()}; };
    EXPECT_EQ(prices(), (Strings{"100,000", "100,000"}));
    tapAndLook(game, "UIManager.OnAddMoneyOpen");
    EXPECT_FALSE(game.sees("UIManager.OnAddMoneyEnter")); // one coin short
    tapAndLook(game, "UIManager.OnAddMoneyClose");
    collectCoins(game);
    rankUp(game);
    EXPECT_TRUE(game.sees("RankUpOff/Complete") && game.sees("=伝説の水族館"));
    // At the top rank the last price stays but loses its thousands separator.
    EXPECT_EQ(prices(), (Strings{"100000", "100000"}));
    EXPECT_EQ(footer.m_AddMoneyButtonOff->get<Label>("Count").text(), "0");
    EXPECT_EQ(oldHouse.order(), oldOrder - 60) << "the old house sank behind each of the six new ones";
    leaveExhibit(game);
    game.wait(0.5f);
    keepsake(game, "outside");
    walkTo(game, {1, 1.2f}); // the player has not been walled in
    game.comeBack();
    EXPECT_EQ(aquarium().m_LimitLevel, 7);
    EXPECT_EQ(aquarium().m_Limit, 20000);
    // Each rank replaces the flag of the one before, so just the last is left: b stands for rank 1
    // and h for rank 7.
    EXPECT_EQ(playerData().GetEventFlags("Building01"), Strings{"Building01h"});
}

// Rank 0 falls back to the first name, with its price and picture, and rank 9 shows the last name
// as already complete.
TEST(Exhibit, RanksOutsideTheTableShowTheNearestName)
{
    BegunGame game(withAquarium(0, 100, {}));
    enterExhibit(game);
    EXPECT_TRUE(game.sees("=しょぼい水族館"));
    game.tap("UIManager.OnAddMoneyOpen");
    EXPECT_TRUE(game.sees("=5,000") && game.sees("Ranks/Building_01"));
    game.tap("UIManager.OnAddMoneyClose");
    leaveExhibit(game);
    // Written to the live record, then taken through a restart so that the exhibit starts from the
    // saved rank.
    aquarium().m_LimitLevel = 9;
    game.comeBack();
    enterExhibit(game);
    EXPECT_TRUE(game.sees("=伝説の水族館") && game.sees("RankUpOff/Complete"));
}

TEST(Book, PagesTurnAndTheArrowsStepThroughWhatWasCaught)
{
    BegunGame game;
    // Leaves gaps between the numbers on purpose: the arrows must jump from Fish002 to Fish008 and
    // over the long stretches after it.
    for (const char* id : {"Fish001", "Fish002", "Fish008", "Fish297", "Fish802", "Fish804"})
        playerData().SetFishState(id, 10);
    playerData().SetFishReg("Fish002");
    tapAndLook(game, "UIManager.OnShowBook");
    // There is no page before the first, and the third entry, Fish003, was not caught and so
    // cannot be opened.
    EXPECT_FALSE(game.sees("UIManager.OnBackBook") || game.canTap("Entries/Button3"));
    tapAndLook(game, "Entries/Button1");
    EXPECT_FALSE(game.sees("UIManager.OnBackBookState"));
    const std::string caught = number::toText(playerData().CheckFishState("Fish001"));
    EXPECT_EQ(ui().m_Book->m_FishCountLabel->text(), caught);
    EXPECT_EQ(ui().m_Book->m_FishCountLabel2->text(), caught);
    for (const char* next : {"Fish002", "Fish008", "Fish297", "Fish802", "Fish804"}) {
        tapAndLook(game, "UIManager.OnNextBookState");
        EXPECT_EQ(ui().m_Book->m_BookStateID, next);
    }
    EXPECT_TRUE(game.sees("=No.302"));
    EXPECT_FALSE(game.sees("UIManager.OnNextBookState"));
    game.tap("UIManager.OnCloseBookFish");

    // Three jumps of ten pages run into the end of the book and stop on the last page, which has
    // two entries.
    for (int i = 0; i < 3; ++i)
        tapAndLook(game, "UIManager.OnNextBook10");
    EXPECT_EQ(game.findAll("Entries/Button*").size(), 2u);
    playerData().AddEventFlag("MainStoryLastBoss001");
    // Turning away and back lays the page out again, and the flag set just before then brings a
    // third entry.
    game.tap("UIManager.OnBackBook");
    tapAndLook(game, "UIManager.OnNextBook");
    EXPECT_EQ(game.findAll("Entries/Button*").size(), 3u);
    game.tap("UIManager.OnCloseBook");
}

TEST(DressingRoom, OnlyAConfirmedChoiceOfOwnedSkinsIsWorn)
{
    BegunGame game({.items = {{"Rod15", 1}, {"Boat07", 1}}});
    gameManager().AddItem("Body013", 1, Strings{});
    const std::string before = playerData().GetBodySkin();
    game.tap("UIManager.OnShowProfile");
    tapAndLook(game, "UIManager.OnShowSkin");
    game.tap("Chara/Cards/Button5");
    // Closing without confirming drops the pick, so the body worn before must still be on.
    game.tap("UIManager.OnCloseSkin");
    EXPECT_EQ(playerData().GetBodySkin(), before);

    game.tap("UIManager.OnShowSkin");
    game.tap("UIManager.OnNextSkinPage");
    EXPECT_FALSE(game.canTap("Chara/Cards/Button2"));
    // A page holds ten cards, so the third on the second page is Body013, and the fifth on the
    // rods' second page is Rod15.
    tapAndLook(game, "Chara/Cards/Button3");
    game.tap("UIManager.OnChangeRodTab");
    game.tap("UIManager.OnNextSkinPage");
    EXPECT_FALSE(game.sees("UIManager.OnNextSkinPage"));
    tapAndLook(game, "Rod/Cards/Button5");
    game.tap("UIManager.OnChangeBoatTab");
    tapAndLook(game, "Boat/Cards/Button7");
    // One confirmation covers the picks made on all three tabs.
    game.tap("UIManager.OnEnterSkin");
    game.comeBack();
    EXPECT_EQ((Strings{playerData().GetBodySkin(), playerData().GetRodSkin(), playerData().GetBoatSkin()}),
              (Strings{"Body013", "Rod15", "Boat07"}));
}

// What the preview shows is what is worn: turning back to the page of the skin worn now does not undo a pick.
TEST(DressingRoom, APickOutlivesTurningThePages)
{
    BegunGame game;
    gameManager().AddItem("Body005", 1, Strings{});
    game.tap("UIManager.OnShowProfile");
    game.tap("UIManager.OnShowSkin");
    game.tap("Chara/Cards/Button5");
    // Leaves the page with the pick on it and returns, which is when the skin worn now could take
    // the mark back.
    game.tap("UIManager.OnNextSkinPage");
    game.tap("UIManager.OnPrevSkinPage");
    EXPECT_TRUE(game.sees("Chara/Cards/Button5/Select"));
    game.tap("UIManager.OnEnterSkin");
    EXPECT_EQ(playerData().GetBodySkin(), "Body005");
}
