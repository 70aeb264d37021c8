/*
 * Checks dates as text, as arithmetic and as the current time, with the edges of the range and of
 * the calendar.
 */
#include "base/DateTime.h"

#include "base/Clock.h"
#include "base/Fault.h"

#include <gtest/gtest.h>

TEST(DateTime, TextsReadBackFromYearOneOn)
{
    for (const char* text : {"0001/01/01 00:00:00", "2024/02/29 07:05:09", "9999/12/31 23:59:59"})
        EXPECT_EQ(DateTime::parse(text).toText(), text);
    EXPECT_EQ(DateTime::parse("2024/03/09"), DateTime(2024, 3, 9, 18, 30).date());
    // Time counts from the start of year 1: 719,162 days of 86,400,000 milliseconds.
    EXPECT_EQ(DateTime(1970, 1, 1).totalMilliseconds(), 62'135'596'800'000);
}

TEST(DateTime, RefusesWhatIsNoDate)
{
    for (const char* text : {"", "2023/02/29", "0000/01/01", "2024/257/01", "2024/01/01 24:00:00", "2024/01", "soon"})
        EXPECT_FALSE(DateTime::tryParse(text)) << text;
    EXPECT_THROW(DateTime::parse(""), Fault);
    // A default DateTime is the earliest there is, so a day less must throw.
    EXPECT_THROW(DateTime().addDays(-1), Fault);
}

TEST(DateTime, SpansSplitIntoFields)
{
    const TimeSpan span = DateTime(2025, 1, 2, 3, 4, 5) - DateTime(2024, 12, 31);
    EXPECT_EQ((std::array{span.days(), span.hours(), span.minutes(), span.seconds()}), (std::array{2, 3, 4, 5}));
    // A negative span has negative fields, not hours counted from the day before.
    EXPECT_EQ((-span).hours(), -3);
    // The half minute is kept: 23:00:00 and 1:30:30 make 00:30:30 on the next day.
    EXPECT_EQ(DateTime(2024, 12, 31, 23).addMinutes(90.5).toText(), "2025/01/01 00:30:30");
}

TEST(Clock, AManualClockRulesOnlyWhileItLives)
{
    {
        ManualClock clock(DateTime(1999, 1, 1));
        Clock::install(&clock);
        clock.advance(TimeSpan::fromHours(25));
        EXPECT_EQ(DateTime::now().toText(), "1999/01/02 01:00:00");
    }
    // Nothing uninstalls the clock by hand, so its destructor must have brought the real time
    // back.
    EXPECT_GT(DateTime::now().year(), 2020);
}
