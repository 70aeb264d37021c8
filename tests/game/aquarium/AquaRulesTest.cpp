/*
 * Checks the aquarium's growth sums and its size and time texts against a fixed now, so the
 * results do not depend on the day of the run.
 */
#include "game/aquarium/AquaRules.h"

#include <gtest/gtest.h>

namespace {

const DateTime now(2024, 5, 2, 12);

std::string hoursAgo(double hours)
{
    return now.addHours(-hours).toText();
}

TEST(AquaRules, RaiseDividesUnfedGrowthAndMultipliesFedGrowth)
{
    struct Case {
        const char* what;
        std::string last, start, end;
        float food;
        double grown;
    };
    // Growth is 10 a day. Unfed, it is divided by 2 to give 5; fed, it is multiplied by 2 and by
    // the food's 2 to give 40. Three fed hours give 40 / 8 = 5, and the other 21 give 5 * 21 / 24
    // = 4.375.
    const Case cases[] = {
        {"unfed for a day", hoursAgo(24), "", "", 1, 5},
        {"fed all day", hoursAgo(24), hoursAgo(24), hoursAgo(-1), 2, 40},
        {"fed for three hours of a day", hoursAgo(24), hoursAgo(24), hoursAgo(21), 2, 5 + 4.375},
        {"the clock went back", hoursAgo(-5), "", "", 1, 0},
        {"an unreadable last time", "soon", "", "", 1, 0},
        {"an unreadable start", hoursAgo(24), "?", hoursAgo(-1), 2, 5},
        {"an unreadable end", hoursAgo(24), hoursAgo(24), "?", 2, 5},
    };
    for (const Case& c : cases) {
        const aqua::Tank tank{
            .m_LastTime = c.last, .m_FoodStartTime = c.start, .m_FoodEndTime = c.end, .m_FoodState = c.food};
        EXPECT_NEAR(aqua::growth(tank, 10, 2, now), c.grown, 1e-4) << c.what;
    }
}

TEST(AquaRules, SizesAndTimesAreCutDownNotRounded)
{
    EXPECT_EQ(aqua::shownSize(9.96f), 9.9f);
    EXPECT_EQ(aqua::shownSize(10.7f), 10);
    for (const auto& [seconds, text] :
         {std::pair{0.0, "00:00"}, {3599.9, "59:59"}, {3600, "1時間"}, {86399, "23時間"}, {86400, "1日"}})
        EXPECT_EQ(aqua::timeLeftText(seconds), text);
    // The whole day is dropped, and 7384 seconds are 2 hours, 3 minutes and 4 seconds.
    EXPECT_EQ(aqua::ageText(TimeSpan::fromSeconds(86400 + 7384)), "02:03:04");
    EXPECT_EQ(aqua::countdownText(TimeSpan::fromSeconds(3907)), "65:07");
}

} // namespace
