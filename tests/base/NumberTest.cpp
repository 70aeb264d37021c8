/*
 * Pins down how numbers are written, how thousands are grouped and which texts can be read as
 * numbers.
 */
#include "base/Number.h"

#include "base/Fault.h"

#include <gtest/gtest.h>

TEST(Number, FloatsKeepSevenDigits)
{
    // Seven significant digits, so the eight of 12345678 are rounded and need an exponent. Small
    // values change over between 0.0001 and 0.00001.
    const std::pair<float, const char*> cases[] = {{1, "1"},
                                                   {0.1f, "0.1"},
                                                   {-120.25f, "-120.25"},
                                                   {1 / 3.0f, "0.3333333"},
                                                   {1234567, "1234567"},
                                                   {12345678, "1.234568E+07"},
                                                   {1e8f, "1E+08"},
                                                   {0.0001f, "0.0001"},
                                                   {0.00001f, "1E-05"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(number::toText(value), text);
    EXPECT_EQ(number::toText(0.1), "0.1");
    // A double overload has more digits, and 1E+15 is already written with an exponent.
    EXPECT_EQ(number::toText(1e15), "1E+15");
}

TEST(Number, GroupsThousands)
{
    EXPECT_EQ(number::grouped(999), "999");
    // The sign is no digit: it does not shift the groups or bring a comma after itself.
    EXPECT_EQ(number::grouped(-123456), "-123,456");
    EXPECT_EQ(number::grouped(1234567), "1,234,567");
}

TEST(Number, ReadsStrictlyButForBlanksAndSign)
{
    EXPECT_EQ(number::toInt(" +42 "), 42);
    EXPECT_EQ(number::toFloat("1e-05"), 0.00001f);
    EXPECT_TRUE(number::toBool(" tRUE"));
    // The last is one more than an int holds, and must be refused rather than wrap round.
    for (const char* text : {"", " ", "5.0", "4x2", "+-1", "2147483648"})
        EXPECT_FALSE(number::tryInt(text)) << text;
    // Truth values are read as words only, in capitals or not.
    EXPECT_THROW(number::toBool("1"), Fault);
}
