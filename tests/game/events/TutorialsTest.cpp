// What the playthrough cannot see of the tutorials: the states that a restart finds, and what is stored.
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/events/EventControl.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/fishing/UIFishing.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UITutorial.h"
#include "support/BegunGame.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>

namespace {

// The first list takes the place of the flags that a prepared save has by default, and the second
// is added on top. Each test can so put the town at its own point of the errands.
PreparedSave exploringTown(const std::string& moreFlags)
{
    return {.flags = text::words("IntroEventComplete FirstTutorialComplete ShopTutorial002 NormalSpawn Building01a "
                                 "UnlockBridge002-1 LimitFishing LimitFishButton LimitRetry"),
            .moreFlags = text::words(moreFlags)};
}

// Stops reading at the very step in which the book appears. The hook throws out of readOn, and the
// empty type keeps this apart from a real error. The hook must be gone before the wait, or the
// first step of the wait would throw again.
void readUntilBook(Robot& robot)
{
    robot.afterStep = [] {
        if (ui().m_Tutorial->m_MainTutorial->isVisible())
            throw std::monostate();
    };
    EXPECT_THROW(readOn(robot), std::monostate);
    robot.afterStep = nullptr;
    robot.wait(3);
}

} // namespace

TEST(Errands, BothDoneOpenTheShopsEvenIfTheNewsWasCutShort)
{
    // Both errands are done, but the flags still stand at ShopTutorial002. Beginning the game must
    // move them on to ShopTutorial003 and open the shop without any talk.
    BegunGame game(exploringTown("LimitGrow LimitItem"));
    EXPECT_TRUE(hasFlag("LimitShop") && hasFlag("ShopTutorial003") && !hasFlag("ShopTutorial002"));
    EXPECT_TRUE(scene::actor("ZovraShop_01").isShown());
}

TEST(Errands, ClosingTheGameOverUmisBookStoresNothing)
{
    BegunGame game(exploringTown(""));
    putPlayerAt(game, {-44.4f, -3});
    enterHouse(game, "BreederHouse");
    walkUpTo(game, "Breeder01a");
    game.tap("UIManager.OnShowText");
    readUntilBook(game);
    // Restarts with the book still open. The event must not be resumed and the lesson's flag must
    // not be there, so the talk can be had again from the beginning.
    game.comeBack();
    EXPECT_NE(eventControl().m_NowEvent, "AquaTutorial001b");
    EXPECT_FALSE(hasFlag("LimitGrow"));
}

TEST(Errands, ClosingTheGameOverTheUnclesBookStoresNothing)
{
    PreparedSave save = exploringTown("ItemTutorial001");
    save.fish = {{"Fish006"}};
    BegunGame game(save);
    putPlayerAt(game, {-43.4f, -4});
    speakTo(game, "Fugu01a", {"わたす"});
    handOverFish(game);
    readUntilBook(game);
    game.comeBack();
    EXPECT_NE(eventControl().m_NowEvent, "ItemTutorial001h");
    // The fish was handed over before the restart, yet it has to be back in the tank, or the
    // player would have lost it without finishing the lesson.
    EXPECT_EQ(playerData().GetAquaFishList("Fish006").size(), 1u);
}

TEST(Errands, UmisPapersStayReadAfterARestart)
{
    BegunGame game;
    putPlayerAt(game, {-44.4f, -3});
    enterHouse(game, "BreederHouse");
    // Both papers are read before the one restart, after which neither may show its icon.
    for (const char* paper : {"FishBook01", "Memo02"}) {
        examine(game, scene::prop(paper).child("Collision"));
        EXPECT_FALSE(readOn(game).empty());
    }
    game.comeBack();
    for (const char* paper : {"FishBook01", "Memo02"})
        EXPECT_FALSE(scene::prop(paper).get<EventObject>("Collision").m_CommonIcon->isShown()) << paper;
}

TEST(Errands, ShioWalksOffAsTheWindowCloses)
{
    PreparedSave save;
    // The flag has to be taken out before the game begins, because the start already arranges the
    // stage by the flags.
    std::erase(save.flags, "LimitCustomize");
    BegunGame game(save);
    putPlayerAt(game, {3, 25.6f});
    ASSERT_FALSE(scene::actor("Shio01").isShown());
    bool gone = false, windowUp = false;
    game.afterStep = [&] {
        // Notes the first step in which Shio is on show, and whether the window was still up in
        // that same step. The latch keeps later steps, when the window has closed, from
        // overwriting the answer.
        if (!gone && scene::actor("Shio01").isShown()) {
            gone = true;
            windowUp = ui().m_Text->node().isVisible();
        }
    };
    walkInto(game, scene::prop("TutorialCustomize01"));
    readOn(game);
    game.afterStep = nullptr;
    EXPECT_TRUE(gone && windowUp);
    EXPECT_TRUE(hasFlag("LimitCustomize"));
}

TEST(Errands, ItemControlsFollowTheirFlagsAtStart)
{
    for (const bool taught : {false, true}) {
        BegunGame game(exploringTown(taught ? "LimitItem LimitQuick" : ""));
        EXPECT_EQ(ui().m_Footer->m_ItemButton->isShown(), taught);
        EXPECT_EQ(ui().m_Header->m_Effect->isShown(), taught);
        // The quick button itself is not asked, but the node above it, which is what is shown or
        // hidden with the flag.
        EXPECT_EQ(ui().m_Fishing->m_QuickButton->node().parent()->isShown(), taught);
    }
}

// Also after a restart since the catch, at which the book has already registered the boss.
TEST(BuildingTutorial, EveryBossFishLeavesTheTanksAndRaisesTheIncomeOnce)
{
    // The first run has a boss that is new to the book, the second one that is already registered,
    // together with the answers that its talk then asks for.
    for (const Strings& answers : {Strings{}, Strings{"だよねー", "そーだね", "ここまで来る\nのは大変"}}) {
        Strings flags{"TutorialBuildingEvent002-1"};
        if (!answers.empty())
            flags.push_back("BossEvent001Complete");
        BegunGame game({.moreFlags = flags, .fish = {{"Fish800"}, {"Fish002"}, {"Fish800"}}},
                       {.pictures = "boss-at-home"});
        ASSERT_EQ(playerData().CheckFishReg("Fish800"), !answers.empty());
        const int income = playerData().GetBuildingState("Building01")->m_Money;
        scene::eventOn();
        scene::fire("BuildingTutorial002a");
        readOn(game, answers);
        leaveExhibit(game);
        readOn(game, answers);
        keepsake(game, "free");

        game.comeBack();
        EXPECT_TRUE(hasFlag("TutorialBuildingEvent003-1"));
        EXPECT_TRUE(playerData().CheckFishReg("Fish800"));
        // Two of the three fish are bosses, and both must leave, so that Fish002 alone remains.
        EXPECT_EQ(playerData().GetAquaAllFishList().size(), 1u);
        // The income is compared after the restart, so a rise that was granted a second time at
        // the start would push the difference above 140.
        EXPECT_EQ(playerData().GetBuildingState("Building01")->m_Money - income, 140);
    }
}

TEST(BuildingTutorial, GuardsBarTheVillageUntilTheGlassesAreWanted)
{
    for (const bool wanted : {false, true}) {
        BegunGame game(
            {.moreFlags = {"UnlockArea008-1", wanted ? "TutorialBuildingEvent004-1" : "TutorialBuildingEvent003-1"}});
        putPlayerAt(game, {-15, 40});
        // Any point within 0.6 of the glasses counts as reaching them. The search returns no way
        // at all while the guards stand, and one as soon as the glasses are wanted.
        const auto byGlasses = [](Vec2 feet) { return length(feet - scene::prop("Glasses01").position()) < 0.6f; };
        EXPECT_EQ(findWay({-15, 40}, byGlasses).has_value(), wanted);
        if (!wanted) {
            EXPECT_EQ(speakTo(game, "Kurofuku04d", everySecondAnswer).size(), 3u);
        }
    }
}

TEST(BuildingTutorial, TheExactPriceBuildsAnAquariumOfRankOne)
{
    BegunGame game({.moreFlags = {"TutorialBuildingEvent005-1"}, .coins = 5000}, {.pictures = "construction"});
    putPlayerAt(game, {-33.9f, -3});
    enterHouse(game, "ArchitectHouse");
    // The old house sinks behind the dust as it comes down, and the tunnel stays shut until the opening.
    Node& house = *gameMain().m_HouseObject;
    std::string sunkTo;
    bool tunnelShutWhileGuestsCame = false, sawGuests = false;
    // Watches each step of the scene. The layer is written again for as long as the clip plays, so
    // the last value is the one that the house ended on. The tunnel is looked at once, in the
    // first step that shows the guests.
    game.afterStep = [&] {
        if (house.get<ClipPlayer>().isPlaying("Building_01"))
            sunkTo = house.child("House").findAll<Sprite>(Node::Search::All).at(0)->sortLayer().name();
        if (!sawGuests && scene::actor("Breeder02a").isShown()) {
            sawGuests = true;
            tunnelShutWhileGuestsCame = scene::prop("UnderpassOff").isShown() && !scene::prop("Underpass").isShown();
        }
    };
    speakTo(game, "Architect03b");
    game.afterStep = nullptr;
    EXPECT_EQ(sunkTo, "Stage/BackObjects");
    EXPECT_TRUE(sawGuests && tunnelShutWhileGuestsCame);
    // By now the opening is over and the two tunnel pieces must have changed places, the opposite
    // of what the hook saw when the guests came.
    EXPECT_FALSE(scene::prop("UnderpassOff").isShown());
    EXPECT_TRUE(scene::prop("Underpass").isShown());
    keepsake(game, "free");
    enterExhibit(game);
    leaveExhibit(game);

    // The rest is read after a restart, so it speaks for what was stored: the 5000 coins are spent
    // to the last one and the new building stands in place of the house.
    game.comeBack();
    const auto aquarium = playerData().GetBuildingState("Building01");
    EXPECT_EQ(playerData().GetMoney(), 0);
    EXPECT_EQ(aquarium->m_MoneyLevel, 1);
    EXPECT_EQ(aquarium->m_LimitLevel, 1);
    EXPECT_EQ(aquarium->m_Limit, 2000);
    EXPECT_TRUE(gameMain().m_HouseObject->child("Building01").isShown());
    EXPECT_FALSE(gameMain().m_HouseObject->child("House").isShown());
}
