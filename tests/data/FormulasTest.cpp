/*
 * Pins the experience curve, the rounding of building yields and the parsing of value lists to
 * worked numbers.
 */
#include "base/Fault.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"

#include <gtest/gtest.h>

TEST(Levels, EndWhereTheCurveSays)
{
    // Each level costs ten times its square, so 10, 40 and 90 add up to ends of 10, 50 and 140.
    // The end itself already belongs to the next level: 9 is still level 1, 10 is level 2.
    for (const auto& [level, end] : {std::pair{1, 10}, {2, 50}, {3, 140}, {10, 3850}, {100, 3383500}}) {
        EXPECT_EQ(GameConstant::ALLExp(level), end);
        EXPECT_EQ(GameConstant::NowLevel(end - 1), level);
        EXPECT_EQ(GameConstant::NowLevel(end), level + 1);
    }
    EXPECT_EQ(GameConstant::NowLevel(-5), 1);
    EXPECT_EQ(GameConstant::ALLExp(-1), 0);
    EXPECT_GT(GameConstant::NowLevel(INT64_MAX), 1'000'000);
}

TEST(Buildings, YieldsRoundUp)
{
    EXPECT_EQ(GameUtils::CalcBuildingMoney(24, 1), 1);
    EXPECT_EQ(GameUtils::CalcBuildingMoney(100, 3), 36);
    EXPECT_EQ(GameUtils::CalcBuildingLimitPrice(100, 3), 1800);
    EXPECT_EQ(GameUtils::CalcMuseumMoney(91), 10);
}

TEST(ValueLists, OnlyTalksAndBuildingTimesMayBeEmpty)
{
    EXPECT_EQ(GameUtils::GetNPCEventText({""}), 1);
    EXPECT_FALSE(GameUtils::GetBuildingEventTime(Strings{"5", ""}));
    EXPECT_THROW(GameUtils::GetBuildingEventTime({"5"}), Fault);
    EXPECT_THROW(GameUtils::GetBoxEventCount(Strings{"Money", ""}), Fault);
}
