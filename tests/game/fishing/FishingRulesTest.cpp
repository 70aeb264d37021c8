/*
 * Pins the numbers of the fishing formulas with tables of inputs and results, with rows close to
 * either side of a threshold. The formula tests call plain functions without a scene, while the
 * spawn lottery runs on EngineTest, because a pick is looked up in a FishData node. Its draws are
 * seeded, so the shares are the same on each run and the tolerances absorb the spread of 4000
 * draws.
 */
#include "game/fishing/FishingRules.h"

#include "base/Random.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/UIFishing.h"
#include "game/scenes/GameManager.h"
#include "support/EngineTest.h"

#include <cmath>

using namespace fishing;

TEST(FishingRules, Damage)
{
    // The expected numbers are multiples of a quarter, so the floats can be compared exactly.
    // Stamina scales the blow taken, from 5.5 to 2.75 at one half, with a least of 1, but a
    // critical hit costs 0.
    const struct {
        Zone zone;
        int playerLevel, fishLevel;
        float stamina, taken, dealt;
    } cases[] = {
        {Zone::Miss, 5, 3, 1, 8.5f, 0},         {Zone::Wide, 5, 3, 1, 5.5f, 14.5f},
        {Zone::Narrow, 5, 3, 1, 4.75f, 17},     {Zone::Critical, 5, 3, 1, 0, 27},
        {Zone::Wide, 5, 3, 0.5f, 2.75f, 14.5f}, {Zone::Miss, 5, 3, 0, 1, 0},       // stamina never makes it free
        {Zone::Wide, 100, 3, 1, 1, 157},        {Zone::Narrow, 10, -1, 1, 150, 1}, // "???" fights as level 200
        {Zone::Wide, 127, -1, 1, 141.5f, 1},    {Zone::Wide, 128, -1, 1, 141, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(playerDamage(c.zone, c.playerLevel, c.fishLevel, c.stamina), c.taken);
        EXPECT_EQ(fishDamage(c.zone, c.playerLevel, c.fishLevel), c.dealt);
    }
}

TEST(FishingRules, PowerNarrowsTheZoneWhoseEdgesCount)
{
    for (const auto& [power, width] : {std::pair{0, 516}, {50, 258}, {100, 1}, {140, 1}})
        EXPECT_FLOAT_EQ(zoneWidth(float(power)), float(width));
    EXPECT_TRUE(isWithin(-129, 0, 258));
    EXPECT_TRUE(isWithin(111, 100, 22));
    EXPECT_FALSE(isWithin(111.1f, 100, 22));
}

TEST(FishingRules, SizeAndItsFanfare)
{
    // Sizes are cut to a tenth, not rounded: 15.57 gives 15.5, and 15.5 * 1.5 = 23.25 gives 23.2
    // unless the limit is lower.
    EXPECT_EQ(landedSize(15.57f, 1, 20), 15.5f);
    EXPECT_EQ(landedSize(15.5f, 1.5f, 30), 23.2f);
    EXPECT_EQ(landedSize(15.5f, 1.5f, 20), 20);

    const std::pair<float, const char*> fanfares[] = {{0.3f, "result_small"},  {0.31f, "result_medium"},
                                                      {0.8f, "result_medium"}, {0.99f, "result_large"},
                                                      {1, "result_exlarge"},   {NAN, nullptr}};
    for (const auto& [share, sound] : fanfares)
        EXPECT_STREQ(sizeFanfare(share), sound) << share;
}

TEST(FishingRules, StrongerFishGiveMoreExperience)
{
    // With a base of 50, each level above the player's 20 adds 15, for ten levels at the most: 24
    // gives 50 + 4 * 15 = 110. A level of -1 earns no bonus, although in a fight it counts as 200.
    for (const auto& [fishLevel, gain] :
         {std::pair{-1, 50}, {20, 50}, {21, 65}, {24, 110}, {29, 185}, {30, 200}, {99, 200}})
        EXPECT_EQ(experienceGain(50, fishLevel, 20), gain) << fishLevel;
}

TEST(FishingRules, TheFishTauntsByHowFarAboveItThePlayerIs)
{
    const std::pair<int, const char*> cases[] = {
        {10, "ひえ～たすけて～"}, {9, "やばい…釣られる…！"}, {4, "やばい…釣られる…！"}, {3, "いい勝負"},
        {-3, "いい勝負"},         {-4, "おれ、強いよ？"},    {-9, "おれ、強いよ？"},    {-10, "お前には無理"}};
    for (const auto& [levels, line] : cases)
        EXPECT_STREQ(UIFishing::taunt(levels), line) << levels;
}

TEST(FishingRules, GroundBaitFavoursOnlyRareFish)
{
    // A strength of 5 is added to weights up to 30, one of 10 to weights up to 20. Strength 1 adds
    // nothing, and the result is held to 100.
    const float cases[][3] = {{30, 5, 35},  {31, 5, 31}, {20, 10, 30}, {21, 10, 21},
                              {10, 20, 30}, {10, 1, 10}, {120, 1, 100}};
    for (const auto& [weight, sprinkle, boosted] : cases)
        EXPECT_EQ(boostedWeight(weight, sprinkle), boosted);
}

using SpawnLottery = EngineTest;

TEST_F(SpawnLottery, AWeightIsTheLowerBoundOfADraw)
{
    Node::create("Data").add<FishData>();
    Random::seed(1);
    const auto percentages = [](const AreaData::AreaParam& group) {
        std::map<std::string, float> shares;
        for (int i = 0; i < 4000; ++i)
            shares[FishSpawner::SelectSpawnFish(group, 1)->m_ID] += 0.025f;
        return shares;
    };
    auto shares = percentages({.m_AreaFishes = {{"Fish010", 50}, {"イワシ", 30}, {"Fish011", 10}}});
    EXPECT_NEAR(shares["Fish010"], 50, 3);
    EXPECT_NEAR(shares["Fish002"], 29, 3);
    EXPECT_NEAR(shares["Fish011"], 21, 3);

    // Of two fish with weight 100 the first listed takes practically the whole lottery: 0.1 leaves
    // room for about four draws.
    shares = percentages({.m_AreaFishes = {{"Fish010", 99}, {"Fish011", 100}, {"Fish012", 100}}});
    EXPECT_NEAR(shares["Fish011"], 100, 0.1);
}
