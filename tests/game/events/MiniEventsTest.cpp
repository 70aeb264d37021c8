// The townspeople's small events and the toll road, played with the real buttons.
#include "data/player/PlayerData.h"
#include "game/events/TextControl.h"
#include "game/events/TollRoad.h"
#include "game/events/Verbs.h"
#include "support/BegunGame.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;

namespace {

// Sets the player down just below the character, reads away whatever that place starts, and then
// speaks. The returned lines are those of the talk alone, so text from an event on arrival cannot
// satisfy a test.
Strings visit(Robot& robot, std::string_view who, const Strings& answers = {})
{
    putPlayerAt(robot, scene::where(who) + Vec2(0, -1.1f));
    readOn(robot);
    return speakTo(robot, who, answers);
}

int talkOf(std::string_view who)
{
    return TextControl::talkNumber(scene::marker(who));
}

// The item state can be below zero, so it is raised to 0. Without that, an item that the player
// does not have could lower the sum in itemsHeld.
int held(std::string_view item)
{
    return std::max(playerData().CheckItemState(item), 0);
}

int itemsHeld()
{
    int count = 0;
    for (const auto& item : playerData().m_ItemState)
        count += held(item->m_ID);
    return count;
}

// The day has to pass between quitting and coming back, so that the new start is what notices it.
// A plain comeBack gives a restart on the same day.
void comeBackTomorrow(BegunGame& game)
{
    game.quit();
    game.stayAway(TimeSpan::fromDays(1));
    game.comeBack();
}

// So that no chapter begins where a test sets the player down.
PreparedSave wellTravelled(const std::string& moreFlags = "")
{
    // The last literal ends in a blank, so that the first of the added flags stays a word of its
    // own and does not grow onto "CheckPig".
    return {.moreFlags = text::words("BoatEvent001Complete BoatEvent002Complete BoatEvent003Complete "
                                     "BossEvent001Complete TutorialBuildingEventComplete LimitAccessoryShop "
                                     "MainStoryRyuComplete MainStoryManbouComplete MainStorySharkComplete "
                                     "MainStoryPenComplete CheckShioEvent01 CheckShioEvent02 CheckPig "
                                     + moreFlags)};
}

} // namespace

TEST(MiniEvents, EachAnswerHasItsReplyAndLeavesTheRightTalk)
{
    struct Case {
        const char* who;
        const char* answer;
        const char* reply;
        int nextTalk;
    };
    BegunGame game(wellTravelled(), {.pictures = "mini-events"});
    // All cases share one game and run in this order. Mob117 can be asked twice because the first
    // answer leaves talk 1 in place, while the second answer moves it on to talk 4.
    for (const auto& [who, answer, reply, nextTalk] : {
             Case{"Mob023", "ウエ～イ！！！", "この町の子", 1},
             Case{"Mob023", "？？？", "ならったのに", 1},
             Case{"Mob117", "釣りの方が\n好き", "正直者", 1},
             Case{"Mob117", "虫取り\n大好き", "同志", 4},
             Case{"Mob066", "うん", "10こ", 3},
             Case{"Mob110", "見たい！", "10こ", 3},
             Case{"Mob089", "", "数えなおし", 2},
             Case{"Kurofuku05c", "人違いです", "しつれい", 2},
             Case{"Kurofuku05d", "しらなーい", "全敗", 2},
             Case{"FancyAcc_01", "", "0しゅるい", 1},
             Case{"Architect04", "", "余白の美", 1},
         }) {
        EXPECT_THAT(visit(game, who, {answer}), Contains(HasSubstr(reply))) << who;
        EXPECT_EQ(talkOf(who), nextTalk) << who;
    }
    // The sum over all the visits. Two of the replies above name 10こ, which makes 20, so an extra
    // gift from any other answer would show here.
    EXPECT_EQ(held("Dia"), 20);
}

TEST(MiniEvents, AFindIsSharedOnce)
{
    BegunGame game;
    visit(game, "Mob017");
    visit(game, "Mob017");
    // The second visit must add nothing: 10 is the gift of one visit, 20 would be that of two.
    EXPECT_EQ(held("Dia"), 10);
}

TEST(MiniEvents, TheDailyGiversGiveOnceADay)
{
    BegunGame game(wellTravelled(), {.pictures = "daily-gifts"});
    // Plays one round of the four givers and returns by how much the bag has grown. The butler
    // lives indoors, so he is reached through the house and the player is led out again, ready for
    // the next round.
    const auto giftsOfARound = [&](const Strings& answers) {
        const int before = itemsHeld();
        for (const char* giver : {"Chicken01", "Cow01", "Onigiri01"})
            visit(game, giver, answers);
        putPlayerAt(game, {17.585f, 107.5f});
        enterHouse(game, "SnowHouse");
        speakTo(game, "Butler01");
        leaveHouse(game);
        return itemsHeld() - before;
    };
    EXPECT_EQ(giftsOfARound({}), 4);
    // A restart on the same day must not renew the gifts, so the round brings 0. After a day away
    // it brings 4 again, this time with the other answers.
    game.comeBack();
    EXPECT_EQ(giftsOfARound({}), 0);
    comeBackTomorrow(game);
    EXPECT_EQ(giftsOfARound(everySecondAnswer), 4);
}

TEST(MiniEvents, TheShrineChildRewardsTheLastPieceOfLitterOnce)
{
    for (const bool diamonds : {false, true}) {
        // Three of the four pieces are already marked as picked up, which makes NonStoryGomi01 the
        // last one. The child is still hidden at this point and is met after the restart that
        // follows the pick-up.
        BegunGame game(wellTravelled("NonStoryGomi02 NonStoryGomi03 NonStoryGomi04"), {.pictures = "shrine"});
        const int coins = playerData().GetMoney();
        EXPECT_FALSE(scene::actor("Youjo01").isShown());
        putPlayerAt(game, scene::prop("NonStoryGomi01").position() + Vec2(1.2f, 0));
        walkInto(game, scene::prop("NonStoryGomi01"));
        game.comeBack();
        visit(game, "Youjo01", diamonds ? everySecondAnswer : Strings{});
        // The second visit must not pay again. The sums below allow for one reward, either 30000
        // coins or 30 diamonds, and never a mixture of the two.
        visit(game, "Youjo01");

        game.comeBack();
        EXPECT_EQ(playerData().GetMoney() - coins, diamonds ? 0 : 30000);
        EXPECT_EQ(held("Dia"), diamonds ? 30 : 0);
        EXPECT_FALSE(scene::actor("Youjo01").isShown());
        EXPECT_TRUE(scene::actor("Mob108").isShown());
    }
}

TEST(MiniEvents, TheHungryPenguinTakesOnlyAHerringThatIsOffered)
{
    PreparedSave save = wellTravelled();
    // One fish is all there is, so the size of the list tells the whole story: still 1 after the
    // refusal and after the closed menu, and empty once the fish is handed over.
    save.fish = {{"Fish245"}};
    BegunGame game(save, {.pictures = "hungry-penguin"});
    EXPECT_THAT(visit(game, "PenChick", {"あげない"}), Contains(HasSubstr("しょんぼり")));
    visit(game, "PenChick");
    game.tap("UIManager.OnFishDeliveryMenuClose");
    readOn(game);
    EXPECT_EQ(playerData().GetAquaAllFishList().size(), 1u);

    visit(game, "PenChick");
    handOverFish(game);
    EXPECT_THAT(readOn(game), Contains(HasSubstr("おじぎ")));
    EXPECT_TRUE(playerData().GetAquaAllFishList().empty());
    // With no fish left the penguin is sad again, as after the refusal.
    EXPECT_THAT(visit(game, "PenChick"), Contains(HasSubstr("しょんぼり")));
}

TEST(TollRoad, EachKeeperMakesWayForTheNextAndTheLastStays)
{
    PreparedSave save = wellTravelled("UnlockArea015 CheckAreaEX5 CheckArea21 CheckArea26");
    // The coins are meant to run out exactly. After all the keepers have been paid the purse must
    // read 0, so a toll that is off by one coin would show at the end.
    save.coins = 51453;
    BegunGame game(save, {.pictures = "toll-road"});
    for (int keeper = 1; keeper <= TollRoad::keepers; ++keeper) {
        visit(game, TollRoad::keeperId(keeper));
        keepsake(game, "free");
        // After a visit the talk button is gone, because the keeper has made way. Beside the last
        // keeper it must still be there.
        EXPECT_EQ(game.sees("UIManager.OnShowText"), keeper == TollRoad::keepers) << keeper;
    }
    game.kill();
    game.comeBack();
    visit(game, "Way006");
    EXPECT_EQ(talkOf("Way006"), TollRoad::soldOut);
    EXPECT_EQ(playerData().GetMoney(), 0);
    EXPECT_EQ(held("Parts15"), 2);
    EXPECT_EQ(held("Parts14"), 1);
    EXPECT_EQ(held("Dia"), 30);
}

TEST(TollRoad, AKeeperSellsOnlyToOneWhoAgreesAndCanPay)
{
    // The toll here is 5353 coins. With 5352 the keeper says that it is not enough, and the one
    // coin added later makes the sale possible and leaves 0. The first visit turns him down, which
    // must not cost anything either.
    BegunGame game({.moreFlags = {"UnlockArea015", "WayEvent004Complete"}, .coins = 5352});
    visit(game, "Way005", {"やめウェイ"});
    EXPECT_THAT(visit(game, "Way005"), Contains(HasSubstr("たりない")));
    EXPECT_EQ(talkOf("Way005"), 4);

    playerData().AddMoney(1);
    visit(game, "Way005");
    game.kill();
    game.comeBack();
    EXPECT_EQ(playerData().GetMoney(), 0);
    EXPECT_EQ(playerData().CheckItemState("AccessoryZGomi01d"), 1);
    EXPECT_FALSE(scene::actor("Way005").isShown());
    EXPECT_TRUE(scene::actor("Way006").isShown());
}

TEST(TollRoad, AKeeperWhoWasPaidIsNotRevealedAgain)
{
    BegunGame game({.moreFlags = {"UnlockArea015", "WayEvent005Complete"}, .coins = 10000});
    // This keeper is shown by hand while the flag of the next one is already set. Paying him must
    // set his own flag but must not bring back Way005, who has been dealt with.
    scene::show("Way004");
    visit(game, "Way004");
    EXPECT_TRUE(hasFlag("WayEvent004Complete"));
    EXPECT_FALSE(scene::actor("Way005").isShown());
}
