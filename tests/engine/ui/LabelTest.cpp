#include "engine/ui/Label.h"
#include "base/Utf8.h"
#include "support/EngineTest.h"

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
