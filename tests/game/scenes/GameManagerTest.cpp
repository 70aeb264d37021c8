// What the game scene's root and its scene object do for the rest of the game.
#include "game/scenes/GameManager.h"
#include "base/Log.h"
#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/MyUtil.h"
#include "data/master/FishData.h"
#include "data/master/SkinData.h"
#include "data/player/PlayerData.h"
#include "data/store/MySQL.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/Hubs.h"
#include "game/scenes/MainScene.h"
#include "game/stage/CharaControl.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "shell/MainEngine.h"
#include "support/BegunGame.h"
#include "support/verbs/Shell.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerName, IsCutFirstAndThenFiltered)
{
    // The order shows in "!bcdefg": cut to six characters it is "!bcdef", and the filter leaves
    // "bcdef". Filtering first would have kept the g. The limit counts characters and not bytes,
    // since four Japanese ones take twelve bytes in UTF-8 and still pass whole.
    const std::pair<const char*, const char*> cases[] = {
        {"つり太郎", "つり太郎"}, {"abcdefgh", "abcdef"},   {"!bcdefg", "bcdef"}, {"う\nみ!,\t", "うみ"},
        {"a.@-_1", "a.@-_1"},     {"ルーシー", "ルーシー"}, {"！？ ", ""},
    };
    for (const auto& [typed, name] : cases)
        EXPECT_EQ(GameManager::cleanName(typed), name);
}

TEST(Items, PowersTurnIntoRadarsAndPricesGrowWithSize)
{
    BegunGame game({.coins = 30, .items = {{"Radar01", 2}}});
    GameManager& root = gameManager();
    // Three powers on top of two radars make five radars, and no entry for the power itself
    // remains, which reads as -1.
    root.AddItem("Power01", 3);
    EXPECT_EQ(playerData().CheckItemState("Radar01"), 5);
    EXPECT_EQ(playerData().CheckItemState("Power01"), -1);
    // Removing more than is held is refused with -1, whereas overspending, 31 out of 30 coins,
    // stops at zero.
    EXPECT_EQ(root.RemoveItem("Radar01", 9), -1);
    root.UseMoney(31);
    EXPECT_EQ(playerData().GetMoney(), 0);

    const FishData::FishParam& fish = *fishData().GetFishParam("Fish100");
    EXPECT_EQ(root.CheckFishValue(fish.m_ID, fish.m_SizeMin), fish.m_Sell);
    // At full size the price gains 0.8 of the base price for each rank: a base of 100 at rank 2
    // would give 260. The tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(root.CheckFishValue(fish.m_ID, fish.m_SizeMax), fish.m_Sell * (1 + 0.8 * fish.m_Rank), 1);
}

TEST(IdleEarnings, FillTheStoreAndAnnounceThemselvesOnceWorthFetching)
{
    struct Case {
        std::optional<double> secondsAway; // none: the time is unreadable
        int stored, expected;
        bool announced;
    };
    // At 360 coins an hour a coin takes ten seconds, so 359.9 seconds earn 35 and not 36. 1200
    // seconds add 120 to what is stored, 500 + 120 = 620, and 25 hours would earn 9000 but stop at
    // the limit of 1000. An unreadable time or one in the future leaves the store as it was and
    // announces nothing.
    const Case cases[] = {
        {359.9, 0, 35, false},  {1200, 0, 120, false}, {1200, 500, 620, true},
        {90000, 0, 1000, true}, {{}, 700, 700, false}, {-9000, 700, 700, false},
    };
    BegunGame game;
    PlayerData::PlayerBuildingState& building = *playerData().GetBuildingState("Building01");
    building.m_MoneyLevel = building.m_LimitLevel = 1;
    building.m_Money = 360;
    for (const auto& [secondsAway, stored, expected, announced] : cases) {
        // The popup of the case before must be closed, or it would count as this case's
        // announcement.
        popups().HouchiPop(false);
        building.m_LastMoney = stored;
        building.m_LastTime = secondsAway ? number::toText(MyUtil::GetMsec() - int64_t(*secondsAway * 1000)) : "noon";
        mainScene().HouchiBonus();
        EXPECT_EQ(building.m_LastMoney, expected);
        EXPECT_EQ(popups().m_HouchiPop->isShown(), announced) << expected;
    }
}

TEST(RewardedVideo, ASecondRequestDoesNotChangeTheReward)
{
    BegunGame game({.edit = [](PlayerData& model) { model.SetLife(5); }});
    // Both requests are made before the video has been watched. Only the first may pay out, so
    // life is full afterwards, and the money and the Dia are checked for a payout of the second.
    mainScene().PlayRewardLifeStage();
    mainScene().PlayRewardMoneyTree();
    watchVideo(game);
    game.step();
    EXPECT_EQ(playerData().GetLife(), playerData().GetMaxLife());
    EXPECT_EQ(playerData().GetMoney(), 1000);
    EXPECT_EQ(playerData().CheckItemState("Dia"), 1);
}

TEST(Background, EachTripIsLoggedOnTheWayOutAndBack)
{
    BegunGame game;
    Strings lines;
    // The sink holds a reference to the local list, so the previous sink has to be back before the
    // test ends.
    const LogSink before = setLogSink([&](LogLevel, std::string_view line) {
        if (line == "_deactive" || line == "_active")
            lines.emplace_back(line);
    });
    game.stayAway(TimeSpan::fromMinutes(1));
    game.step();
    setLogSink(before);
    EXPECT_EQ(lines, (Strings{"_deactive", "_active"}));
}

// The exhibit hall is framed the same whatever the screen, and the town as before.
TEST(Views, TheExhibitHallKeepsItsFrameOnATallScreen)
{
    BegunGame game({}, {.screen = {640, 1400}});
    GameManager& root = gameManager();
    root.ChangeBuilding();
    EXPECT_FLOAT_EQ(root.m_CharaCamera->halfHeight(), GameConstant::CAMERA_SIZE_AQUA);
    EXPECT_FLOAT_EQ(root.m_LightCamera->halfHeight(), GameConstant::CAMERA_SIZE_AQUA);
    // The way back matters too: the town must not inherit the hall's frame.
    root.ChangeMain();
    EXPECT_FLOAT_EQ(root.m_CharaCamera->halfHeight(), GameConstant::CAMERA_SIZE_STAGE);
}

// A body whose right side is drawn takes its last right picture unless the up walk lacks its last one; a body drawn
// only from the left is mirrored.
TEST(Skins, TheRightSideFallsBackAsTheUpWalkSays)
{
    BegunGame game;
    SkinData::SkinParam& skin = *gameManager().m_Skin->GetSkinParam("Body001");
    // The test writes into the game's own skin entry, so a copy of the pictures is kept to restore
    // it.
    const std::vector<SpriteRef> own = skin.m_SpriteList;
    const std::vector<Ref<Sprite>>& body = player().m_Chara->m_BodySkin;
    skin.m_SpriteList.at(9) = own.at(0);
    skin.m_SpriteList.at(10) = own.at(1);
    skin.m_SpriteList.at(11) = own.at(2);
    gameManager().ChangeSkin("Body001");
    EXPECT_EQ(body.at(5)->sprite(), own.at(2));
    // The picture alone would not tell the two ways apart, because slot 11 now holds the same one
    // as slot 2. Only the missing flip proves that the right side's own picture was used.
    EXPECT_FALSE(body.at(5)->flipX());
    // Slot 5 is the last picture of the up walk. With it empty the body falls back from slot 11 to
    // slot 10, which holds own.at(1).
    skin.m_SpriteList.at(5) = {};
    gameManager().ChangeSkin("Body001");
    EXPECT_EQ(body.at(5)->sprite(), own.at(1));
    skin.m_SpriteList = own;
    gameManager().ChangeSkin("Body001");
    EXPECT_EQ(body.at(5)->sprite(), own.at(2));
    EXPECT_TRUE(body.at(5)->flipX());
}

TEST(Watchdog, OffersTheBackupWhenTheStartUpHangs)
{
    BegunGame game;
    // The start-up finished long ago and will not run again, so putting the state back to Starting
    // looks like a hang to the watchdog.
    gameManager().m_IsInit = GameManager::Starting;
    game.waitUntil([] { return gameManager().m_IsInit == GameManager::LoadError; }, "the watchdog", 5);
    game.waitFor("UIManager.OnStartRecovery");
}

// With no backup to go back to there is nothing to offer: the hang is only reported, with how far the start-up got.
TEST(Watchdog, ReportsAHangThatHasNoBackup)
{
    BegunGame game;
    std::erase_if(MainEngine::Instance().so->data, [](const auto& entry) { return entry.first.ends_with("_bak"); });
    Strings lines;
    const LogSink before = setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    gameManager().m_IsInit = GameManager::Starting;
    game.waitUntil([&] { return contains(lines, "InitCheck-AllClear"); }, "the watchdog", 5);
    // The extra wait gives a wrongly offered restore time to appear before its absence is checked.
    game.wait(0.5f);
    setLogSink(before);
    EXPECT_EQ(gameManager().m_IsInit, GameManager::Starting);
    EXPECT_FALSE(game.sees("UIManager.OnStartRecovery"));
    // The event name must end the line, so a longer name that merely begins with it does not
    // match.
    const auto sent = [&](std::string_view event) {
        return std::ranges::any_of(lines, [&](const std::string& line) {
            return line.starts_with("[Firebase]") && line.ends_with("EventName: " + std::string(event));
        });
    };
    EXPECT_TRUE(sent("InitCheck-AllClear"));
    EXPECT_TRUE(sent(gameManager().m_LogCheck)) << gameManager().m_LogCheck;
}

TEST(TallScreens, MoveTheFooterDownAndBackAgain)
{
    BegunGame game;
    const float usual = ui().m_Footer->node().position().y;
    game.resize(450, 1000);
    game.step(2);
    EXPECT_FLOAT_EQ(ui().m_Footer->node().position().y, usual - 80);
    EXPECT_LT(mainScene().m_FixWidth, 1);
    // Going back to a usual shape must restore the exact position, which fails if the offset adds
    // up from one resize to the next.
    game.resize(640, 1120);
    game.step(2);
    EXPECT_FLOAT_EQ(ui().m_Footer->node().position().y, usual);
}

} // namespace
