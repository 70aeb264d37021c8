/*
 * Opens the game's offer, reward and transition popups in a begun game and judges them as a player
 * would, by what can be seen and tapped, and also by the fields behind them. Popup calls start
 * animations, so a test advances game time with wait or waits for a routine to end before it looks
 * at the outcome. The inspect helper adds half a second of its own to those times. Each test
 * builds its own BegunGame, so coins, levels and popups do not carry over between tests.
 */
#include "Screens.h"
#include "data/GameConstant.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/stage/CharaControl.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFade.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "game/ui/UIWarpEnsyutsu.h"
#include "services/ads/AdManager.h"

namespace {

// The handle lets a caller wait for the end of the count-up; a caller may also drop it and wait
// for the close button. The experience travels as text in the last of the five values. An empty
// character list makes at(0) throw.
RoutineHandle finishQuest(const std::string& reward, int64_t exp)
{
    const auto quest =
        Shared<PlayerData::PlayerQuestState>::make({.m_Value = {"", "", reward, "1", std::to_string(exp)}});
    auto* giver = gameMain().m_CharaList.at(0)->findFirst<CharaControl>(Node::Search::All);
    return ui().start(popups().QuestGetPop(true, giver, quest));
}

} // namespace

TEST(Offers, UnlockNeedsTheWholePrice)
{
    BegunGame game({.coins = 500}, screenPictures);
    popups().UnlockPop(true, "ボート工房", "501");
    inspect(game, "unlock-too-dear");
    EXPECT_FALSE(game.sees("UIManager.OnUnlockPopEnter"));
    // While the offer is open, the button behind it stays out of reach, even though the price of
    // 501 is beyond the 500 coins held.
    EXPECT_FALSE(game.canTap("UIManager.OnShowItem")) << "the offer must be answered";

    // A price equal to the purse is enough: 500 coins against 500.
    popups().UnlockPop(true, "ボート工房", "500");
    EXPECT_TRUE(game.canTap("UIManager.OnUnlockPopEnter"));
    game.tap("UIManager.OnUnlockPopCancel");
    EXPECT_FALSE(popups().m_Unlock->isShown());

    ui().start(popups().UnlockCompleteAnimation());
    game.wait(1.1f);
    inspect(game, "unlocked");
    // With the half second inside inspect, 4.1 seconds have passed since the start, by which time
    // the animation must have hidden its window itself.
    game.wait(2.5f);
    EXPECT_FALSE(popups().m_UnlockComplete->isShown());
}

TEST(Offers, AmountsAreFilledInAfreshAtEachOpening)
{
    BegunGame game({}, screenPictures);
    // Two different amounts are needed: had the first opening's text stayed, the second round
    // would read ×30 where ×12 is expected.
    for (const int diamonds : {30, 12}) {
        popups().OpenDiaFountain(true, diamonds);
        EXPECT_EQ(popups().m_DiaFountainLabel->text(), "×" + std::to_string(diamonds));
        game.tap("UIManager.OnOpenPopCancel");
        popups().OpenDiaFountain03(true, diamonds);
        EXPECT_EQ(popups().m_DiaFountainLabel3->text(), "×" + std::to_string(diamonds));
        inspect(game, "fountain");
        game.tap("UIManager.OnClosePopDiaFountain03");
    }

    // Level 5 decides both pictures checked below: the entry at index 4 of the buildings, which
    // must be the sole match, and the sprite whose name ends in 5. The 8200 must appear grouped,
    // as 8,200.
    PlayerData::PlayerBuildingState& exhibit = *playerData().m_BuildingState.at(0);
    exhibit.m_LimitLevel = 5;
    exhibit.m_LastMoney = 8200;
    popups().HouchiPop(true);
    inspect(game, "idle");
    EXPECT_TRUE(game.sees("=8,200"));
    EXPECT_EQ(game.findAll("Window/Building_*"), std::vector{popups().m_Buildings.at(4).get()});
    // The travel that it offers pictures the same building.
    game.tap("UIPop.WarpAqua");
    EXPECT_EQ(popups().m_PlaceIcons.at(int(UIPop::WarpPlaceType::AQUA))->get<Image>().sprite().name(),
              "building/aquarium-5");
}

TEST(BoxReward, ShowsEveryItemAndTradesTheBannerForTheRectangle)
{
    BegunGame game({}, screenPictures);
    Records<ItemData::ItemParam> items;
    for (const char* id : {"AccessoryMini01d", "Dia", "Bait02", "Onigiri01", "Food02"})
        items.push_back(itemData().GetItemParam(id));
    popups().ItemGetPop(true, "Box02", items);
    game.wait(4.4f);
    // At 4.4 seconds the prizes are still being presented, so there is no way to close yet, but
    // the footer banner has already gone.
    EXPECT_FALSE(game.sees("UIManager.OnCloseBoxResult"));
    EXPECT_FALSE(AdManager::Instance().IsShownFooter());
    game.wait(3);
    inspect(game, "box");
    for (const Ref<Node>& prize : popups().m_GetItems)
        EXPECT_LT(std::abs(Robot::centreOf(*prize).x), 280);

    game.tap("UIPop.ItemGetSyousaiPop(true)");
    inspect(game, "box-details");
    // One line of ×01 is expected for each of the five items, so an item left out or merged with
    // another changes the count.
    EXPECT_EQ(game.findAll("=×01").size(), items.size());
    EXPECT_FALSE(AdManager::Instance().IsShownRectan());
    game.tap("UIPop.ItemGetSyousaiPop(false)");
    EXPECT_TRUE(AdManager::Instance().IsShownRectan());

    // Closing swaps the banners back: the rectangle goes and the footer returns.
    popups().ItemGetPop(false, "Box02");
    EXPECT_FALSE(AdManager::Instance().IsShownRectan());
    EXPECT_TRUE(AdManager::Instance().IsShownFooter());
}

TEST(QuestReward, CountsUpThroughTwoLevels)
{
    BegunGame game({}, screenPictures);
    // Subtracting the present experience makes the total land on ALLExp(2) + 45 whatever the save
    // began with. That is 45 into level 3, which the label and the half-filled gauge confirm.
    const int64_t gain = GameConstant::ALLExp(2) + 45 - playerData().GetExp();
    const RoutineHandle reward = finishQuest("Money", gain);
    game.wait(1.8f);
    inspect(game, "quest");
    // About 2.3 seconds in, the count-up is still running, so this has to be read before the wait
    // for its end.
    EXPECT_EQ(playerData().GetLv(), 1) << "the experience is added at the end";
    game.waitUntil([&] { return !reward.isRunning(); }, "the count-up");
    EXPECT_EQ(playerData().GetLv(), 3);
    EXPECT_EQ(popups().m_QuestExp->text(), "45");
    EXPECT_FLOAT_EQ(popups().m_QuestExpGauge->value(), 0.5f);
    EXPECT_EQ(popups().m_QuestPrevLevelLabel->text() + ">" + popups().m_QuestNowLevelLabel->text(), "1>3");

    game.wait(1.2f);
    inspect(game, "level-up");
    // The level-up window lies over the quest window and must be closed first; until then the
    // quest's own close button cannot be tapped.
    EXPECT_TRUE(game.canTap("UIManager.OnCloseQuestLevelUp"));
    EXPECT_FALSE(game.canTap("UIManager.OnCloseQuestGetPop"));
    popups().CloseQuestLevelUp();
    EXPECT_TRUE(game.canTap("UIManager.OnCloseQuestGetPop"));
}

TEST(QuestReward, AddsNothingAtTheTopLevel)
{
    BegunGame game({.level = 999});
    // Read before the quest is finished, so that the 500 offered would show as a difference if it
    // were added.
    const int64_t before = playerData().GetExp();
    finishQuest("Dia", 500);
    game.waitFor("UIManager.OnCloseQuestGetPop");
    EXPECT_EQ(playerData().GetExp(), before);
    EXPECT_EQ(popups().m_QuestExp->text(), "<color=#ff0000>Max</color>");
}

TEST(Transitions, CoverAndUncover)
{
    BegunGame game({}, screenPictures);
    UIFade& fade = *ui().m_Fade;
    // FadeIn brings the cover in: at its end the image is opaque and takes the taps. FadeOut gives
    // the screen back. Each wait is a tenth of a second longer than its fade.
    ui().start(fade.FadeIn(0.5f));
    game.wait(0.6f);
    EXPECT_EQ(fade.node().get<Image>().alpha(), 1);
    EXPECT_FALSE(game.canTap("UIManager.OnShowItem"));
    ui().start(fade.FadeOut(0.5f));
    game.wait(0.6f);
    EXPECT_TRUE(game.canTap("UIManager.OnShowItem"));

    // A trip that begins while the last one is fading must not be hidden by it.
    UIWarpEnsyutsu& voyage = *ui().node().findFirst<UIWarpEnsyutsu>(Node::Search::All);
    // No time passes between these three calls, so the second start meets a fade that has barely
    // begun. Two seconds later the voyage must still be shown.
    voyage._Start(true);
    voyage._Stop();
    voyage._Start(false);
    game.wait(1.5f);
    inspect(game, "voyage");
    EXPECT_TRUE(voyage.node().isShown());
    EXPECT_FALSE(voyage.m_Fukidashi->isShown());
    voyage._Stop();
    game.wait(0.6f);
    EXPECT_FALSE(voyage.node().isShown());
}

TEST(Retry, ShowsOneBoatHoweverOftenItOpens)
{
    BegunGame game({}, screenPictures);
    popups().RetryPop(true);
    popups().RetryPop(true);
    inspect(game, "retry");
    // The second opening comes without a close between, so a boat added at each opening would make
    // this 2.
    EXPECT_EQ(popups().m_RetryBoat->childCount(), 1);
    EXPECT_TRUE(game.canTap("UIManager.OnRetryFishing"));
}
