// A day in town, by a player's means alone.
#include "base/Number.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/stage/GameMain.h"
#include "game/stage/MapControl.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIPop.h"
#include "support/BegunGame.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>

namespace {

// The first daily object of that kind on that map.
EventObject& daily(std::string_view area, std::string_view kind)
{
    // The search takes the area as a whole name but the kind as part of m_ID, and the first match
    // in m_BoxList wins. The helpers below search again on each call, so after the world is
    // rebuilt they give the marker that stands there now.
    for (const Ref<Node>& box : gameMain().m_BoxList) {
        EventObject& marker = GameMain::markerOfBox(*box);
        if (box->findInParents<MapControl>()->m_AreaID == area && text::contains(marker.m_ID, kind))
            return marker;
    }
    // A reference has no empty value to return, so a missing object ends the test here, with its
    // area and kind in the message.
    throw std::runtime_error(fmt::format("{} has no {}", area, kind));
}

EventObject& freeBox()
{
    return daily("Area01", "Box01");
}

EventObject& videoBox()
{
    return daily("Area04", "Box02");
}

EventObject& tree()
{
    return daily("Area02", "MoneyTree");
}

EventObject& fountain()
{
    return daily("Area03", "Fountain");
}

// What can be had. What is on offer is in sight; a box is out of sight once used, and a box that has come back on a
// new day shows itself only when the world is next built, or at midnight.
std::string onOffer()
{
    // The order here is the order of the names in the result, and the tests compare the whole
    // string: with the box and the tree used it reads "gift fountain".
    const std::pair<const char*, std::pair<EventObject*, const char*>> things[] = {
        {"box", {&freeBox(), "Main"}},
        {"gift", {&videoBox(), "Main"}},
        {"tree", {&tree(), "Coin_01"}},
        {"fountain", {&fountain(), "Dia_01"}}};
    Strings names;
    for (const auto& [name, thing] : things) {
        const auto& [marker, sign] = thing;
        // Only m_CheckEvent decides whether a name is listed. What is in sight is merely held
        // against it, and the two kinds of sign are checked in opposite directions.
        const bool used = marker->m_CheckEvent, inSight = marker->node().child(sign).isVisible();
        if (!used)
            names.push_back(name);
        // A used tree shows its coins again when the world is built anew, until noon or midnight.
        if (std::string_view(sign) == "Main")
            EXPECT_TRUE(!used || !inSight) << name;
        else
            EXPECT_TRUE(used || inSight) << name;
    }
    return text::join(names, " ");
}

// The boxes that can be seen.
std::string boxesInSight()
{
    Strings names;
    // This asks the node alone and not m_CheckEvent, so a box can be on offer in onOffer() and
    // still be missing here.
    for (const auto& [name, box] : {std::pair{"box", &freeBox()}, {"gift", &videoBox()}}) {
        if (box->node().isVisible())
            names.push_back(name);
    }
    return text::join(names, " ");
}

int diamonds()
{
    // A negative state counts as no diamonds, so that sums such as gems + 32 start from zero.
    return std::max(playerData().CheckItemState("Dia"), 0);
}

// Adds up the counts of all items, so a test can see that a box gave something without knowing
// which item it was.
int itemsHeld()
{
    int count = 0;
    for (const auto& item : playerData().m_ItemState)
        count += item->m_Count;
    return count;
}

// Leaves the tree used and its popup closed. The video also pays a diamond, which a caller that
// counts diamonds must add.
void shakeTree(Robot& robot)
{
    walkInto(robot, tree().node());
    robot.tap("UIManager.OnOpenPopEnter07");
    watchVideo(robot);
    robot.tap("UIManager.OnClosePopMoneyTree03");
    robot.wait(1);
}

// Unlike the box in Area04, this one asks for no video: it is examined, and its result is closed.
void openFreeBox(Robot& robot)
{
    examine(robot, freeBox().node());
    robot.tap("UIManager.OnCloseBoxResult", 20);
}

// The time is meant on the current day and must still lie ahead, or the span turns negative. At
// 09:00, a call with 11, 59, 30 makes a break of 2:59:30.
void breakUntil(Robot& robot, int hour, int minute, int second)
{
    takeABreak(robot, DateTime::today().addHours(hour).addMinutes(minute).addSeconds(second) - DateTime::now());
}

TEST(TownTour, WalksSailsAndTakesEveryRewardThenFindsItAllAgain)
{
    BegunGame game({.coins = 1000, .level = 12}, {.pictures = "town"});
    ASSERT_EQ(onOffer(), "box gift tree fountain");

    const int before = itemsHeld();
    openFreeBox(game);
    EXPECT_GT(itemsHeld(), before);

    // The price is read from the gate's own second value, so the test follows the data. It must be
    // above zero, or the balance after buying would prove nothing.
    const int price =
        number::toInt(gameMain().GetUnlockObject("UnlockArea004").at(0)->get<EventObject>().m_Value.at(1));
    ASSERT_GT(price, 0);
    int coins = playerData().GetMoney();
    buyUnlock(game, "UnlockArea004");
    EXPECT_EQ(playerData().GetMoney(), coins - price);
    EXPECT_TRUE(hasFlag("CheckArea04"));

    // The purchase has opened the way to Area04, where the video box stands. The player goes there
    // by boat and is ashore again on reaching the box.
    walkTo(game, {22, -14});
    EXPECT_EQ(playerData().GetLastAreaID(), "Area04");
    EXPECT_TRUE(player().m_Chara->m_IsBoat);
    game.shot("sailing");
    walkInto(game, videoBox().node());
    EXPECT_FALSE(player().m_Chara->m_IsBoat);
    game.tap("UIManager.OnOpenPopEnter02");
    watchVideo(game);
    game.tap("UIManager.OnCloseBoxResult", 20);

    // Both balances are taken after the video box is closed, so that its contents do not count
    // towards what the tree and the fountain pay.
    coins = playerData().GetMoney();
    int gems = diamonds();
    shakeTree(game);
    EXPECT_EQ(playerData().GetMoney(), coins + 1200);
    walkInto(game, fountain().node());
    game.tap("UIManager.OnOpenPopEnter06");
    watchVideo(game);
    game.tap("UIManager.OnClosePopDiaFountain03");
    // Two videos have run since gems was read, the tree's and the fountain's, so 32 is 30 from the
    // fountain and 1 + 1 from the videos.
    EXPECT_EQ(diamonds(), gems + 32); // and one for each video
    EXPECT_EQ(onOffer(), "");

    // Everything is used up by now, so a restart at once must neither refill nor pay anything.
    coins = playerData().GetMoney();
    gems = diamonds();
    game.comeBack();
    EXPECT_EQ(onOffer(), "");
    EXPECT_EQ(playerData().GetMoney(), coins);
    EXPECT_EQ(diamonds(), gems);
    walkTo(game, {13, 2.7f}); // through the gate, for nothing
    EXPECT_EQ(playerData().GetMoney(), coins);

    // The four hours pass with the game closed and bring back only the tree and the fountain. The
    // twelve after them pass in a break and bring the boxes too, but the world is not rebuilt, so
    // these stay out of sight until the next comeBack.
    game.quit();
    game.stayAway(TimeSpan::fromHours(4));
    game.comeBack();
    EXPECT_EQ(onOffer(), "tree fountain");
    takeABreak(game, TimeSpan::fromHours(12));
    EXPECT_EQ(onOffer(), "box gift tree fountain");
    EXPECT_EQ(boxesInSight(), "");
    game.comeBack();
    EXPECT_EQ(boxesInSight(), "box gift");
}

TEST(TownTour, NoonAndMidnightRefillOnceDuringPlay)
{
    BegunGame game({}, {.pictures = "town"});
    openFreeBox(game);
    shakeTree(game);

    // Thirty seconds are left for the walk to the tree. Its label must still begin with "00:00:",
    // which holds only in the last minute before the refill.
    breakUntil(game, 11, 59, 30);
    walkTo(game, gameMain().GetPlayerRespawnPoint("Area02") + PlayerControl::figureOffset);
    walkInto(game, tree().node());
    game.wait(0.5f);
    EXPECT_TRUE(popups().m_MoneyTreeTimerLabel02->text().starts_with("00:00:"));
    EXPECT_EQ(onOffer(), "gift fountain");
    // The player walks off again, so that noon comes while they stand away from the tree.
    walkTo(game, gameMain().GetPlayerRespawnPoint("Area02") + PlayerControl::figureOffset);
    // The clock runs on in play here, without a break or a restart. Noon gives back the tree, but
    // the opened box stays used.
    game.waitUntil([] { return DateTime::now().hour() == 12; }, "noon");
    EXPECT_EQ(onOffer(), "gift tree fountain");

    shakeTree(game);
    game.comeBack(); // the same noon does not count twice
    EXPECT_EQ(onOffer(), "gift fountain");

    // Almost twelve hours go by in this break without a refill; only the passing of midnight
    // brings everything back, the box included.
    breakUntil(game, 23, 59, 40);
    EXPECT_EQ(onOffer(), "gift fountain");
    game.waitUntil([] { return DateTime::now().hour() == 0; }, "midnight");
    EXPECT_EQ(onOffer(), "box gift tree fountain");
}

// Nor midnight nor coming back to the game regrows a field: it is ripe again once the world is next built on a later
// day than the player was last here.
TEST(TownTour, AFieldRegrowsWhenTheWorldIsNextBuiltAndABoxForOnceNever)
{
    BegunGame game({.moreFlags = {"UnlockArea004", "UnlockArea001"}}, {.pictures = "town"});
    EventObject& secret = daily("Area03", "Box01");
    // The name has "Box01" in it like the daily box of Area01, so the subtype is checked first:
    // the rest of the test holds only for a box that opens once.
    ASSERT_EQ(secret.m_SubType, EventObject::EventSubType::Once);
    putPlayerAt(game, secret.node().position() - Vec2(0, 1));
    examine(game, secret.node());
    game.tap("UIManager.OnCloseBoxResult", 20);

    EventObject& field = daily("Area05", "Ninjin");
    putPlayerAt(game, gameMain().GetPlayerRespawnPoint("Area05") + PlayerControl::figureOffset);
    walkInto(game, field.node());
    game.tap("UIManager.OnOpenPopEnter04");
    // The field names its crop in its first value, and the harvest is over only when that item has
    // reached the player.
    game.waitUntil([&] { return playerData().CheckItemState(field.m_Value.at(0)) > 0; }, "the carrots");
    waitForControl(game);
    // This looks the field up on each call, so it also works after the restart. The references
    // secret and field are used only until the quit, and the markers are fetched anew after it.
    const auto ripe = [&] { return daily("Area05", "Ninjin").node().parent()->child("Soil/Crop0").isVisible(); };
    EXPECT_TRUE(field.m_CheckEvent);
    EXPECT_FALSE(ripe());

    breakUntil(game, 23, 59, 40);
    game.waitUntil([] { return DateTime::now().hour() == 0; }, "midnight");
    takeABreak(game, TimeSpan::fromHours(2));
    EXPECT_TRUE(field.m_CheckEvent);
    EXPECT_FALSE(ripe());
    EXPECT_FALSE(secret.node().isShown());

    game.quit();
    // It is past two in the morning here, so 24 hours away end on the next day, and comeBack
    // builds the world on it.
    game.stayAway(TimeSpan::fromHours(24));
    game.comeBack();
    EXPECT_FALSE(daily("Area05", "Ninjin").m_CheckEvent);
    EXPECT_TRUE(ripe());
    EXPECT_FALSE(daily("Area03", "Box01").node().isShown());
}

TEST(TownTour, ATownspersonPassingByDoesNotTakeTheReward)
{
    BegunGame game;
    walkInto(game, tree().node());
    // The passer's node carries an EventObject of its own. Its Enter comes after the player has
    // reached the tree and before the popup is answered, so a game that kept just the latest
    // contact would mark the passer as used.
    Node& passer = gameMain().m_CharaList.at(0)->child("Chara/Event");
    gameMain().TriggerObject(passer, "Enter");
    game.tap("UIManager.OnOpenPopEnter07");
    watchVideo(game);
    game.step();
    EXPECT_TRUE(tree().m_CheckEvent);
    EXPECT_FALSE(passer.get<EventObject>().m_CheckEvent);
}

} // namespace
