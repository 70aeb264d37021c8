#include "engine/ui/Label.h"
#include "base/Utf8.h"
#include "engine/ui/Fonts.h"
#include "support/EngineTest.h"

#include <algorithm>

using LabelTest = EngineTest;

TEST_F(LabelTest, LinesBreakByTheJapaneseRules)
{
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえおか", "あいうえ|おか"},     {"あいうえ。お", "あいう|え。お"},
        {"あいうちょっと", "あいう|ちょっと"}, {"あいう「えお」", "あいう|「えお」"},
        {"あいう1200円", "あいう|1200円"},     {"あ\n\nい", "あ\n|\n|い"},
        {"ーーーーー", "ーーーー|ー"},         {"<color=#FF0000>あい</color>う<え", "あいう<|え"}};
    for (const auto& [text, expected] : cases) {
        const TextLayout layout = TextLayout::of(text, {.fontSize = 10, .wrapWidth = 40});
        std::string lines;
        for (const TextLayout::Line& line : layout.lines) {
            lines += line.begin > 0 ? "|" : "";
            for (size_t i = line.begin; i < line.end; ++i)
                lines += utf8::encode(layout.glyphs[i].character);
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(LabelTest, TagsNestAndMalformedOnesStayAsText)
{
    const TextLayout layout =
        TextLayout::of("<size=50%>あ<size=40><color=#FF0000>い</size>う</color></size>え", {.fontSize = 20});
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.size, Vec2(10 + 40 + 10 + 20, 40));
    EXPECT_EQ(layout.glyphs[2].color, Color::hex(0xFF0000));
    EXPECT_FALSE(layout.glyphs[3].color);
    EXPECT_EQ(TextLayout::of("<size=x><color=#12>", {}).glyphs.size(), 19u);
}

// Tabs line columns up, whatever stands before them on the line.
TEST_F(LabelTest, TabsReachTheNextStop)
{
    const TextLayout layout = TextLayout::of("a\tb\nabc\tb\n\t\tc", {.fontSize = 20});
    const auto xOf = [&](size_t line, size_t glyph) { return layout.glyphs[layout.lines[line].begin + glyph].x; };
    const float stop = xOf(0, 2);
    EXPECT_GT(stop, 0);
    EXPECT_GT(xOf(1, 3), stop); // "abc" reaches past the first stop, so its tab goes on to the second
    EXPECT_FLOAT_EQ(xOf(1, 4), 2 * stop);
    EXPECT_FLOAT_EQ(xOf(2, 2), 2 * stop);
}

TEST_F(LabelTest, TextShrinksToItsBoxAndAPlateGrowsToItsText)
{
    load(R"(<Label name="Name" size="100 24" fontSize="20" text="あいうえおかきく"/>
        <FitToText name="Plate" size="0 40" padding="15 0"><Label name="Label" fontSize="20" text="あいう"/></FitToText>)");
    Label& label = at("Name").get<Label>();
    EXPECT_TRUE(label.fitsBox());
    EXPECT_LT(label.shrinkage(), 0.65f);
    at("Name").setWidth(50);
    EXPECT_FALSE(label.fitsBox());
    EXPECT_EQ(Label::missingGlyphs("鯛→★～A\n🐟"), "🐟");
    step();
    EXPECT_EQ(at("Plate").size(), Vec2(90, 40));
}

// A label's new glyphs are drawn on several threads at once, each thread with fonts of its own. They must come out as
// they would one at a time: from either face, at any size, and as the stand-in for a character that neither has.
TEST_F(LabelTest, GlyphsDrawnTogetherAreThoseDrawnOneAtATime)
{
    const std::vector<std::pair<char32_t, int>> glyphs{{U'あ', 34}, {U'A', 48},  {U'7', 24},  {U'鯛', 96},
                                                       {U'🐟', 34}, {U'い', 68}, {U'\n', 34}, {U'z', 136}};
    const std::vector<Fonts::Bitmap> together = Fonts::get().renderAll(glyphs);
    ASSERT_EQ(together.size(), glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Fonts::Bitmap alone = Fonts::get().render(glyphs[i].first, glyphs[i].second);
        const Pixels &a = alone.pixels, &b = together[i].pixels;
        EXPECT_EQ(alone.origin, together[i].origin) << i;
        ASSERT_EQ(Vec2(a.width(), a.height()), Vec2(b.width(), b.height())) << i;
        const size_t length = size_t(a.width()) * a.height() * 4; // a line break draws nothing at all
        EXPECT_TRUE(std::equal(a.bytes(), a.bytes() + length, b.bytes())) << i;
    }
}
