/*
 * Checks splitting, replacing and matching of text, and UTF-8 measured in UTF-16 units.
 */
#include "base/Text.h"

#include "base/Utf8.h"

#include <gtest/gtest.h>

TEST(Text, SplittingKeepsEmptyPieces)
{
    EXPECT_EQ(text::split("a,,b,", ','), (Strings{"a", "", "b", ""}));
    EXPECT_EQ(text::split("", ','), Strings{""});
    EXPECT_EQ(text::split("<>a<b<><>", "<>"), (Strings{"", "a<b", "", ""}));
    // An empty separator splits nothing.
    EXPECT_EQ(text::split("a,b", ""), Strings{"a,b"});
}

TEST(Text, ReplacesOnceAndMatchesStars)
{
    // What was put in is not searched again, or this would never end.
    EXPECT_EQ(text::replace("aba", "a", "aa"), "aabaa");
    EXPECT_TRUE(text::matches("fish/Fish001_0", "fish/*_0"));
    EXPECT_FALSE(text::matches("fish/Fish001_01", "fish/*_0"));
}

TEST(Utf8, CountsAndCutsInUtf16Units)
{
    const std::string name = "éつり🐟a";
    EXPECT_EQ(utf8::encode(utf8::decode(name)), name);
    // The fish counts as two units and the other four characters as one each.
    EXPECT_EQ(utf8::length(name), 6);
    // Four units would halve the fish, so it is left out whole.
    EXPECT_EQ(utf8::cut(name, 4), "éつり");
    EXPECT_EQ(utf8::cut(name, 5), "éつり🐟");
    EXPECT_EQ(utf8::cut(name, 99), name);
}

TEST(Utf8, MalformedBytesBecomeReplacements)
{
    // One replacement for each byte of the broken sequence, and the letter after it survives.
    EXPECT_EQ(utf8::decode("\xE3\x81z"), U"\uFFFD\uFFFDz");
    EXPECT_EQ(utf8::decode("\xC0\xAF"), U"\uFFFD\uFFFD"); // an overlong '/'
    EXPECT_EQ(utf8::decode("\xF0"), U"\uFFFD");
}
