/*
 * Checks the formulas for quest pay, shop counts and capsule tiers by calling them directly,
 * without starting a game. Fixed results are compared as numbers, random ones as the set of all
 * values that many draws produce.
 */
#include "game/economy/CapsuleLottery.h"
#include "game/economy/QuestRules.h"
#include "game/economy/ShopRules.h"

#include <gtest/gtest.h>

#include <set>

using quest::Type;

namespace {

// Comparing the whole set works both ways: a value out of range makes it too large, and one that
// never comes up makes it too small. The 2000 draws keep the second from happening by bad luck.
std::set<int> manyDraws(const std::function<int()>& draw)
{
    std::set<int> drawn;
    for (int i = 0; i < 2000; ++i)
        drawn.insert(draw());
    return drawn;
}

} // namespace

TEST(QuestRules, ItemQuestsPayByTheirGrade)
{
    // At a price of 100, 3 pieces pay 80 each, 4 pay 100 and 11 pay 125. The larger amounts fit
    // 150 each plus a bonus: 21 * 150 + 10000 = 13150, and 36 * 150 + 30000 = 35400.
    for (const auto& [amount, coins] : {std::pair{3, 240}, {4, 400}, {11, 1375}, {21, 13150}, {35, 15250}, {36, 35400}})
        EXPECT_EQ(quest::itemCoins(100, amount), coins) << amount;
    EXPECT_EQ(quest::itemExp(9, 15), 125);
    EXPECT_EQ(quest::itemLevel(15), 40);
    EXPECT_EQ(manyDraws([] { return quest::drawItemAmount(25); }), (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(QuestRules, FishQuestsPayByNumberOrBySize)
{
    FishData::FishParam fish;
    fish.m_Lv = 30, fish.m_Exp = 15, fish.m_Sell = 100, fish.m_Rank = 2, fish.m_SizeMin = 38, fish.m_SizeMax = 40.5f;
    EXPECT_EQ(quest::fishCoins(Type::Deli, fish, 3), 900);
    EXPECT_EQ(quest::fishCoins(Type::SizeMin, fish, 40), 603);
    EXPECT_EQ(quest::fishExp(Type::Deli, fish, 3), 54);
    EXPECT_EQ(quest::fishExp(Type::SizeMax, fish, 40), 30);
    EXPECT_EQ(manyDraws([&] { return quest::drawFishDiamonds(Type::SizeMax, fish, 40); }),
              (std::set{40, 80, 120, 160}));
    // Sizes are drawn as whole numbers, so the upper end of 40.5 counts as 40.
    EXPECT_EQ(manyDraws([&] { return quest::drawFishAmount(Type::SizeMax, "Random", fish); }), (std::set{38, 39, 40}));
    EXPECT_EQ(manyDraws([&] { return quest::drawFishAmount(Type::Deli, "RandomLow", fish); }), (std::set{1, 2}));
    // A plain number is taken as it stands, even below the smallest size of 38.
    EXPECT_EQ(quest::drawFishAmount(Type::SizeMax, "30", fish), 30);
}

TEST(ShopRules, TheCountWrapsAtBothEnds)
{
    // Stepping below one wraps to the most that can be bought: 10199 coins at 300 pay for 33. With
    // coins to spare, the limit is 999 less the 5 already held, 994.
    EXPECT_EQ(shop::steppedCount(0, 300, 10199, 5), 33);
    EXPECT_EQ(shop::steppedCount(0, 300, 999999, 5), 994);
    // 1199 coins pay for three, so a fourth wraps to 1.
    EXPECT_EQ(shop::steppedCount(4, 300, 1199, 0), 1);
    EXPECT_EQ(shop::steppedCount(995, 300, 999999, 5), 995);
}

TEST(CapsuleLottery, TiesAndEmptyTiersGoToTheCommonerTier)
{
    CapsuleData::CapsuleParam lineUp{"", {{"common", 50}, {"rare", 30}, {"rarest", 15}}};
    const auto winner = [&](int a, int b, int c) { return capsule::winningTier(lineUp, a, b, c).at(0).m_ItemID; };
    EXPECT_EQ(winner(10, 10, 10), "common");
    EXPECT_EQ(winner(5, 14, 14), "rare");
    EXPECT_EQ(winner(3, 2, 14), "rarest");
    // The lambda refers to lineUp, so removing a tier changes the next draw. The roll of 14 still
    // wins for the third tier, which is now empty, and the prize comes from the tier below it,
    // although 3 beats 2 there.
    lineUp.m_CapsuleItem.pop_back();
    EXPECT_EQ(winner(3, 2, 14), "rare");
    lineUp.m_CapsuleItem.pop_back();
    EXPECT_EQ(winner(20, 29, 0), "common");
}
