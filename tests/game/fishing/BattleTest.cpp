// Whole attempts, played by timed taps.
#include "Cove.h"

#include "data/GameUtils.h"
#include "engine/ui/Label.h"
#include "game/events/EventControl.h"
#include "game/events/UIText.h"
#include "game/fishing/FishSpawner.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIItem.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

using Facing = CharaControl::MoveState;

TEST(Battle, EachZoneCostsWhatItShowsAndACatchIsKept)
{
    Cove game({.level = 5});
    // The HP is the sum of the three hits below: 58 less 14 is 44, less 17 is 27, less 27 is 0.
    // The miss before them takes nothing from the fish.
    FishData::FishParam& species = game.stock("Fish010", 3, 14 + 17 + 27);
    species.m_Exp = 30;
    hookFish(game, "Fish010");
    const size_t shoal = Cove::sea().normalFish().size();

    // The four taps follow one another in one fight, so each row holds what is left after all the
    // taps so far. The wide hit lowers the life from 111 to 105, the narrow one to 100, and the
    // line costs nothing.
    const std::tuple<void (Cove::*)(), float, int> exchanges[] = {
        {&Cove::miss, 111, 58}, {&Cove::hitWide, 105, 44}, {&Cove::hitNarrow, 100, 27}, {&Cove::hitLine, 100, 0}};
    for (const auto& [tap, life, fishHP] : exchanges) {
        (game.*tap)();
        EXPECT_EQ(playerData().GetLife(), life);
        EXPECT_EQ(fishingCore().m_FishHP, fishHP);
    }

    game.tap("Result/Card/Lock");
    const Strings values = *playerData().GetItemValue(playerData().GetAquaAllFishList().at(0));
    EXPECT_EQ(GameUtils::GetFishItemID(values), "Fish010");
    EXPECT_TRUE(GameUtils::GetFishItemLock(values)) << "the toggle works on a fish whose actor is gone";
    EXPECT_TRUE(game.sees("=" + species.m_Name));
    EXPECT_EQ(game.waitFor("Card/Rank/Number").get<Label>().text(), std::to_string(species.m_Rank));
    EXPECT_TRUE(ui().m_Result->m_New->isVisible());

    closeResult(game);
    EXPECT_EQ(ui().m_Result->m_Exp->text(), "220");
    EXPECT_TRUE(hasControl() && ui().m_Footer->node().isVisible());
    // The shoal was counted while the fish was on the hook. Once the card is closed the sea must
    // hold as many again.
    EXPECT_EQ(Cove::sea().normalFish().size(), shoal);

    catchFish(game, "Fish010");
    // The second catch of the same species must not be marked as new, unlike the first.
    EXPECT_FALSE(ui().m_Result->m_New->isShown());
}

// From 10cm on the card shows whole centimetres, finer lists a tenth: it says so where that cut something off. Beside
// the first catch of a species its lock says what it does, until it is locked.
TEST(Result, SaysWhatItsSizeCutsOffAndWhatItsLockDoes)
{
    Cove game({.fish = {{"Fish002", 14}}});
    UIResult& card = *ui().m_Result;
    const auto species = fishData().GetFishParam("Fish002");
    // The card is fed directly, without a fight. It needs an actor with its species set, and the
    // values of a fish that really lies in the tank, because the lock is put on that one.
    FishControl& fish = species->m_Main.instantiate().get<FishControl>();
    fish.m_FishParams = species;
    const std::string guid = playerData().GetAquaAllFishList().at(0);
    const struct {
        const char* size;
        int caughtBefore;
        const char* shown;
        bool cut, hint;
    } cases[] = {{"14.9", 0, "14cm", true, true}, {"14", 0, "14cm", false, true}, {"9.7", 1, "9.7cm", false, false}};
    for (const auto& test : cases) {
        // The records are wiped for each case and then filled to order. The loop runs once more
        // than caughtBefore says, because the catch on the card is itself already recorded: 0
        // gives one entry, 1 gives two.
        playerData().m_FishState.clear();
        for (int catches = 0; catches <= test.caughtBefore; ++catches)
            playerData().SetFishState("Fish002", 14);
        // A copy is changed here, so the size shown on the card differs from case to case while
        // the fish in the tank keeps its own.
        Strings values = *playerData().GetItemValue(guid);
        values.at(GameUtils::FishItemValue::Size) = test.size;
        card.UpdateResultData(fish, values);
        card.ResultShow();
        game.wait(1);
        EXPECT_EQ(card.m_SizeNow->text(), test.shown);
        EXPECT_EQ(game.sees("Card/Size/Cut"), test.cut) << test.size;
        EXPECT_EQ(game.sees("Card/Lock/Off/Hint"), test.hint) << test.size;
        if (test.hint) {
            // The bubble stands on the card: it may touch the level's panel, not hide anything drawn on it.
            const Node& hint = *game.findAll("Card/Lock/Off/Hint").at(0);
            // Both rectangles are brought into world space before they are compared, as the bubble
            // and the pieces of the panel hang under different nodes.
            const Rect bubble = hint.world().bounds(hint.rect());
            for (const Node* piece : game.findAll("Result/Card/Exp/*"))
                EXPECT_FALSE(bubble.overlaps(piece->world().bounds(piece->rect()))) << piece->name();
            game.tap("Result/Card/Lock");
            EXPECT_FALSE(game.sees("Card/Lock/Off/Hint")) << "a locked fish needs no hint";
            // The second tap takes the lock off again, so that the next case finds the fish
            // unlocked and its hint can appear.
            game.tap("Result/Card/Lock");
        }
        card.start(card.ResultClose(false));
        game.step();
    }
}

TEST(Battle, AnOrdinaryPlayerLandsTheHomeFish)
{
    Cove game({.level = 3});
    for (Facing facing : {Facing::Down, Facing::Left, Facing::Right}) {
        // The life lost in one fight would carry over into the next, so it is filled up before
        // each direction is tried.
        recoverLife(game);
        ASSERT_TRUE(goToFish(game, {}, facing)) << int(facing);
        ASSERT_TRUE(cast(game));
        ASSERT_EQ(fight(game), BattleEnd::Caught);
        closeResult(game);
    }
    EXPECT_EQ(playerData().GetAquaAllFishList().size(), 3u);
}

TEST(Battle, PriceRisesWithSizeAndRank)
{
    Cove game;
    FishData::FishParam& species = *fishData().GetFishParam("Fish010");
    species.m_SizeMin = 10;
    species.m_SizeMax = 20;
    species.m_Sell = 100;
    // The rows agree with 100 × (1 + 0.8 × rank × share), where share is how far the size lies
    // between the smallest and the largest. For rank 3 and 13.3 that is 1 + 0.8 × 3 × 0.33 =
    // 1.792, so 179.
    for (const auto& [rank, size, price] :
         {std::tuple{1, 10.0f, 100}, {1, 20.0f, 180}, {5, 20.0f, 500}, {3, 13.3f, 179}}) {
        species.m_Rank = rank;
        EXPECT_EQ(gameManager().CheckFishValue("Fish010", size), price);
    }
}

TEST(Battle, TheResultCannotBeClosedUntilItsLevelsAreCounted)
{
    Cove game;
    game.stock("Fish010", 1, 1).m_Exp = 55;
    hookFish(game, "Fish010");
    game.hitWide();
    game.waitFor("Result");
    game.wait(1);
    // Closing is tried twice while the experience is still being counted, by a tap on the button's
    // place and by starting the closing directly. Neither may set the closing flag.
    game.tapAt(Robot::centreOf(*game.findAll("Result/Card/Close").at(0)));
    fishingCore().start(fishingCore().FishingResultClose(true));
    EXPECT_FALSE(ui().m_Result->m_ResultClosing);

    game.waitFor("LevelUp");
    EXPECT_EQ(ui().m_Result->m_Level->text(), "3");
    EXPECT_EQ(ui().m_Result->m_Exp->text(), "85");
    // The label tells what is still missing and the gauge what has been gained: 5 of 90 are
    // filled, which leaves the 85 above.
    EXPECT_FLOAT_EQ(ui().m_Result->m_ExpGauge->value(), 5 / 90.0f);
    closeResult(game);
    EXPECT_EQ(playerData().GetMaxLife(), 110);
}

// After the lessons' second catch the level-up comes first, and gives way to the pig's words, which leave the card
// in sight.
TEST(Battle, TheLevelUpOfTheSecondLessonGivesWayToThePigsWords)
{
    Cove game;
    game.stock("Fish901", 1, 1).m_Exp = 55;
    hookFish(game, "Fish901");
    game.hitWide();
    Node& levelUp = game.waitFor("Result/LevelUp");
    // The level-up must be alone at first. The words are then waited for, and a moment later the
    // level-up has to be gone while the card behind is still there.
    EXPECT_FALSE(ui().m_Text->node().isVisible());
    game.waitUntil([] { return ui().m_Text->node().isVisible(); }, "the pig to speak", 5);
    game.wait(0.2f);
    EXPECT_FALSE(levelUp.isVisible());
    EXPECT_TRUE(ui().m_Result->node().isVisible());
    game.shot("second-lesson-words");
}

TEST(Battle, ADoubleKnockOutIsACatch)
{
    Cove game;
    // The fish hits so hard and has so little HP that one exchange finishes both. The life does
    // read 0, but the catch must win over the defeat.
    game.stock("Fish010", 150, 1);
    hookFish(game, "Fish010");
    game.hitWide();
    EXPECT_EQ(playerData().GetLife(), 0);
    EXPECT_EQ(fight(game), BattleEnd::Caught);
}

TEST(Battle, AVideoRestoresLifeAndTheFootersGauge)
{
    Cove game;
    game.stock("Fish010", 60, 2);
    hookFish(game, "Fish010");
    // The wide hit takes one of the fish's two HP and the miss then uses up the player's life.
    // After the video the fish must still have that 1 HP, so the fight goes on and does not begin
    // anew.
    game.hitWide();
    game.miss();
    game.tap("UIManager.OnRetryFishing");
    watchVideo(game);
    game.waitFor("UIManager.OnFishingTap");
    EXPECT_EQ(playerData().GetLife(), 100);
    EXPECT_EQ(Cove::gauge(), 1);
    EXPECT_EQ(fishingCore().m_FishHP, 1);
    EXPECT_EQ(fight(game, Cove::flawless), BattleEnd::Caught);
}

TEST(Battle, ALostFishIsGoneAndTheNextCastMustWaitForLife)
{
    // With the retry known, a defeat first asks whether to go on. Without it no such question may
    // appear. In both cases the fight has to end as lost.
    for (const bool taughtRetry : {true, false}) {
        Cove game;
        if (!taughtRetry) {
            playerData().RemoveEventFlag("LimitRetry"); // the repairs would give it back to a save
            // The flag was removed while the game was running, so the fishing has to be set up
            // again to take notice.
            fishingCore().Init();
        }
        game.stock("Fish010", 60, 50);
        hookFish(game, "Fish010");
        const Ref<FishControl> fish = fishingCore().m_FishTarget;
        game.miss();
        EXPECT_EQ(game.sees("UIManager.OnRetryCancel"), taughtRetry);
        EXPECT_EQ(fight(game), BattleEnd::Lost);
        game.tap("UIManager.OnFishingStart");
        // The reference turns false when its actor is destroyed, which shows that the fish itself
        // has gone. With no life left the next cast offers a recharge.
        EXPECT_FALSE(fish);
        EXPECT_TRUE(game.sees("UIManager.OnRechargeAll"));
    }
}

TEST(Battle, CancelIsIgnoredUntilAnExchangeHasResolved)
{
    Cove game;
    game.stock("Fish010", 1, 1);
    hookFish(game, "Fish010");
    // Waits until the pointer is less than 50 from the middle, so that the tap lands a hit on a
    // fish with 1 HP.
    game.waitUntil([] { return std::abs(ui().m_Fishing->m_Pointer->anchoredPosition().x) < 50; }, "the zone");
    game.tapAt({0, 0}); // anywhere will do
    game.wait(1.15f);
    // Cancel is called directly in the middle of the exchange, so it arrives whether or not its
    // button is on the screen. It must change nothing, and the fight still ends in a catch.
    ui().OnFishingCancel();
    EXPECT_EQ(fight(game), BattleEnd::Caught);
    closeResult(game);
}

TEST(Battle, ABossKeepsItsWoundsUntilItIsCaught)
{
    Cove game({.level = 10});
    game.stock("Fish036", 10, 2000);
    // The boss starts with 20 of its 2000 HP, so its gauge must read 0.01. The wide hit takes 15,
    // and the 5 that are left must be kept when the fight is given up.
    playerData().SetBossFishLife("Fish036", 20);
    hookFish(game, "Fish036");
    EXPECT_EQ(gameManager().m_PlayBGM, "bgm_boss01");
    EXPECT_FLOAT_EQ(ui().m_Fishing->m_EnemyGauge.at(0)->value(), 0.01f);
    game.hitWide();
    cancelFishing(game);
    game.wait(2);
    EXPECT_EQ(playerData().GetBossFishLife("Fish036"), 5);
    EXPECT_EQ(gameManager().m_PlayBGM, "bgm_area01");

    catchFish(game, "Fish036", Cove::flawless);
    // A catch sets the record back to the full 2000, so the next meeting does not begin with a
    // wounded boss.
    EXPECT_EQ(playerData().GetBossFishLife("Fish036"), 2000);

    playerData().m_BossFishState.clear();
    hookFish(game, "Fish036");
    EXPECT_EQ(fishingCore().m_FishHP, 2000) << "without a record it has its table's HP";
}

TEST(Battle, TheLastBossFeelsOnlyTheLineAndHasNoResultScreen)
{
    Cove game({.level = 150});
    game.stock("Fish805", -1, 2000);
    playerData().SetBossFishLife("Fish805", 400);
    hookFish(game, "Fish805");
    EXPECT_TRUE(game.sees("=???"));
    // A tap 25 off the line would hurt another fish, but here the HP must stay at 400. The
    // flawless taps that follow do land on the line.
    tapGaugeAt(game, 25);
    EXPECT_EQ(fishingCore().m_FishHP, 400);

    EXPECT_EQ(fight(game, Cove::flawless), BattleEnd::Caught);
    game.wait(1.5f); // its landing runs on after its actor is gone
    EXPECT_FALSE(ui().m_Result->node().isShown());
    // Although no card appears, the catch still has to be counted.
    EXPECT_EQ(playerData().CheckFishState("Fish805"), 1);
}

// Only its catch takes the story on: a fight lost or given up leaves the flags, its music and its waters as they were.
TEST(Battle, TheLastBossLostOrLeftLeavesTheStoryWhereItWas)
{
    for (const bool givesUp : {false, true}) {
        Cove game({.moreFlags = {"MainStoryEnding001Complete", "MainStoryLastBoss002"}, .level = 150});
        game.stock("Fish805", -1, 2000);
        // The flags are copied before the fish is hooked, so a change made at any point of the
        // fight shows up in the comparison.
        const Strings flags = playerData().m_EventFlag;
        hookFish(game, "Fish805");
        EXPECT_EQ(gameManager().m_PlayBGM, "bgm_boss01");
        if (givesUp)
            cancelFishing(game);
        else
            EXPECT_EQ(fight(game, {.error = 1}), BattleEnd::Lost);
        // The wait gives whatever follows the end of the fight time to run, before flags, music
        // and spawner are looked at.
        game.wait(2);
        EXPECT_EQ(playerData().m_EventFlag, flags);
        EXPECT_EQ(gameManager().m_PlayBGM, "bgm_area01");
        EXPECT_FALSE(gameMain().GetFishSpawnerList("Boss06").at(0)->m_SpawnLock);
        EXPECT_FALSE(eventControl().m_IsEvent);
    }
}

// Against the last boss the bag stays shut: the notice says why, and the fight goes on after it.
TEST(Battle, TheLastBossAllowsNoItemsButTheFightGoesOn)
{
    // Three items are in the bag, so the notice cannot come from an empty one. The count at the
    // end must still be 3.
    Cove game({.level = 150, .items = {{"Onigiri01", 3}}});
    game.stock("Fish805", -1, 2000);
    playerData().SetBossFishLife("Fish805", 400);
    hookFish(game, "Fish805");
    game.tap("UIManager.OnShowQuick");
    game.wait(0.5f);
    EXPECT_TRUE(game.sees("=どうぐは使えない"));
    EXPECT_FALSE(ui().m_Item->node().isVisible());
    game.tap("=わかった");
    game.wait(0.5f);
    EXPECT_FALSE(game.sees("=どうぐは使えない"));
    EXPECT_EQ(fight(game, Cove::flawless), BattleEnd::Caught);
    EXPECT_EQ(playerData().CheckItemState("Onigiri01"), 3);
}

// The hooks go by their tables: the penguin is left out of the boss music, and a boss's catch locks only the spawner
// that the story names, not the water that it happened to be caught in.
TEST(Battle, OnlyTheNamedFishCallForBossMusicAndOnlyTheNamedSpawnerIsLocked)
{
    Cove game({.level = 150});
    // The penguin is hooked and given up first, with the area's music playing on, so that the boss
    // music heard later can come from the shark alone.
    game.stock("Fish804", 1, 1);
    hookFish(game, "Fish804");
    EXPECT_EQ(gameManager().m_PlayBGM, "bgm_area01");
    cancelFishing(game);
    game.wait(2);

    // The shark's catch locks the second remora's spot; its own spot waits for the scene that its result starts.
    for (const char* spawner : {"Boss04a", "Boss04d"})
        gameMain().GetFishSpawner(spawner)->m_SpawnLock = false;
    game.stock("Fish803", 1, 1);
    hookFish(game, "Fish803");
    EXPECT_EQ(gameManager().m_PlayBGM, "bgm_boss01");
    EXPECT_EQ(fight(game, Cove::flawless), BattleEnd::Caught);
    // The catch is reported before its follow-up is through, so the test waits for the result's
    // mark before it reads the music and the locks. Both spawners were unlocked by hand above, so
    // a lock found now was set by this catch.
    game.waitUntil([] { return fishingCore().m_ResultLimit; }, "the catch");
    EXPECT_EQ(gameManager().m_PlayBGM, "bgm_area01");
    EXPECT_TRUE(gameMain().GetFishSpawner("Boss04a")->m_SpawnLock);
    EXPECT_FALSE(gameMain().GetFishSpawner("Boss04d")->m_SpawnLock);
    EXPECT_FALSE(Cove::sea().m_SpawnLock) << "the cove that it was caught in stays open";
}
