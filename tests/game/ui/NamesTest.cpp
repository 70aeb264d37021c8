#include "game/ui/Widgets.h"

#include <gtest/gtest.h>

TEST(TwoLineName, BreaksBetweenWordsOrNotAtAll)
{
    const struct {
        const char *name, *shown;
    } cases[] = {
        {"むぎわら少年", "むぎわら少年"},               // fits one line
        {"ツンツンあたま", "ツンツン\nあたま"},         // kana to katakana
        {"わんぱくキャップ", "わんぱく\nキャップ"},     // the small ッ stays with its word
        {"リボンのおんなのこ", "リボンの\nおんなのこ"}, // の keeps to the word before it
        {"エースで4ばん", "エース\nで4ばん"},           // the long vowel is katakana
        {"しゅせき卒業", "しゅせき卒業"},
        {"しろがねのきし", "しろがねの\nきし"},
        {"チョウチンアンコウ", "チョウチンアンコウ"}, // one word: it shrinks on one line
        {"かいぞくせんちょう", "かいぞくせんちょう"},
        {"はじまりの竹ざおです", "はじまりの\n竹ざおです"},
        {"ABCDEFGH", "ABCDEFGH"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(twoLineName(c.name, 6), c.shown) << c.name;
    EXPECT_EQ(twoLineName("あいうえおかきくけこアイ", 6), "あいうえおかきくけこアイ") << "no half is short enough";
}
