/*
 * Bakes small handwritten SVG sources and checks the sprite index, the page pixels and the error
 * messages that result. A test writes its sources into the fixture's own folder, calls bakeArt and
 * reads the output folder back through SpriteIndex. Sprites come out at two texels per unit unless
 * they set their own scale, so most expected texel positions are double the source coordinates.
 */
#include "BakeTest.h"
#include "bake/art/SpriteJob.h"
#include "engine/assets/SpriteIndex.h"

using namespace testing;

namespace {

class ArtTest : public BakeTest {
protected:
    void art(const std::string& name, const std::string& body) const
    {
        write("art/" + name, "<svg>" + body + "</svg>");
    }

    static std::string square(const std::string& id, const std::string& fill)
    {
        return fmt::format(R"(<symbol id="{}" viewBox="0 0 8 8"><rect width="8" height="8" fill="{}"/></symbol>)", id,
                           fill);
    }

    // Counted from the sprite's first texel on its page.
    std::string texel(const std::string& name, int x, int y) const
    {
        // Opening the index anew on each call makes a texel read after a second bake come from
        // that bake. Offsets below zero or past the width reach the border around the sprite.
        const SpriteIndex index(folders.out);
        const SpriteInfo& sprite = index.sprites().at(name);
        const Pixel pixel =
            Image::fromPng(files::read(index.pages().at(sprite.page).file)).at(sprite.x + x, sprite.y + y);
        return fmt::format("{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
    }
};

TEST_F(ArtTest, TrimsAndBleedsButKeepsTheLayout)
{
    art("props/a.svg", R"(
        <symbol id="post" viewBox="-20 -30 40 40"><rect x="-5" y="-10" width="10" height="10" fill="#F00" opacity="0.5"/></symbol>
        <symbol id="panel" viewBox="0 0 20 20" data-slice="1 2 3 4" data-scale="1"><circle cx="9" cy="9" r="2"/></symbol>
        <symbol id="grass" viewBox="0 0 8 8" data-tile="true"><rect width="4" height="8" fill="#0F0"/></symbol>)");
    bakeArt(folders);
    const SpriteIndex index(folders.out);

    // The pivot is the view box's origin negated. The rectangle starts 15 and 20 units into the
    // box and is 10 wide, and the trim leaves half a unit, or one texel, on each side: offset 14.5
    // and 19.5, size 11.
    const SpriteInfo& post = index.sprites().at("props/post");
    EXPECT_EQ(post.size, glm::vec2(40, 40));
    EXPECT_EQ(post.pivot, glm::vec2(20, 30));
    EXPECT_EQ(post.trimOffset, glm::vec2(14.5f, 19.5f));
    EXPECT_EQ(post.trimSize, glm::vec2(11, 11));
    EXPECT_EQ(texel("props/post", 1, 1), "FF000080");
    // The margin is clear but still carries the red of its neighbour, so filtering at the edge
    // doesn't blend in another colour.
    EXPECT_EQ(texel("props/post", 0, 0), "FF000000");

    const SpriteInfo& panel = index.sprites().at("props/panel");
    EXPECT_THAT((std::array{panel.sliceLeft, panel.sliceTop, panel.sliceRight, panel.sliceBottom}),
                ElementsAre(1, 2, 3, 4));
    // At scale 1 the full 20 units give 20 texels, so a sliced sprite isn't trimmed to its small
    // circle.
    EXPECT_EQ(panel.width, 20);
    EXPECT_EQ(index.sprites().at("props/grass").width, 16);
    // A tile's border repeats its edge texels. Wrapping round would give a clear texel here, as
    // the right half is unpainted.
    EXPECT_EQ(texel("props/grass", -2, -2), "00FF00FF");
}

TEST_F(ArtTest, RecipesChooseAndColourParts)
{
    art("shared/paint.svg",
        R"(<defs><linearGradient id="paint"><stop stop-color="${colour}"/></linearGradient></defs>)");
    // The raw string needs its own delimiter, because the text itself contains a bracket followed
    // by a quote, after "#paint".
    art("fish/a.svg", R"svg(
        <defs>
            <rect id="half" width="4" height="8" fill="url(#paint)"/>
            <use id="tail-fork" href="#half" x="4" data-colour="${fin|${colour:light}}"/>
        </defs>
        <symbol data-recipe="kinds" id="${id}_0" viewBox="0 0 8 8" data-tile="true">
            <use href="#half"/><use href="#tail-${tail}"/>
        </symbol>)svg");
    write("art/fish/kinds.tsv", "id\tcolour\ttail\tfin\ntai\t#F00\tfork\naji\t#00F\tfork\t#0F0\nfugu\t#FF0\tnone\n");
    bakeArt(folders);

    // Texel 12 lies at unit 6, inside the tail. The row for tai has no fin cell, so its tail falls
    // back to a lighter red, while aji's fin colour wins over its blue.
    EXPECT_EQ(texel("fish/tai_0", 2, 2), "FF0000FF");
    EXPECT_EQ(texel("fish/tai_0", 12, 2), "FF6666FF");
    EXPECT_EQ(texel("fish/aji_0", 12, 2), "00FF00FF");
    // The tail "none" draws nothing and is no error, although no such part is defined.
    EXPECT_EQ(texel("fish/fugu_0", 12, 2), "00000000");
}

TEST_F(ArtTest, FullPagesOverflowWithoutOverlap)
{
    // The ids double as three-digit colours: 100 becomes 110000. Each rectangle is wider than its
    // view box, so the whole sprite is painted.
    write("art/big/rows.tsv", "id\tsize\n100\t300\n200\t200\n300\t600\n400\t250\n500\t90\n600\t240\n700\t300\n");
    art("big/a.svg",
        R"(<symbol data-recipe="rows" id="${id}" viewBox="0 0 ${size} 200"><rect width="999" height="200" fill="#${id}"/></symbol>)");
    bakeArt(folders);
    const SpriteIndex index(folders.out);

    EXPECT_EQ(index.sprites().size(), 7u);
    for (const auto& [name, sprite] : index.sprites()) {
        const std::string colour = fmt::format("{0}{0}0000FF", name[4]);
        // These texels lie just outside two opposite corners. They keep the sprite's own colour
        // only if no neighbour was packed over its border.
        EXPECT_EQ(texel(name, -1, -1), colour);
        EXPECT_EQ(texel(name, sprite.width, sprite.height), colour);
        // Only the 600 unit sprite, 1200 texels wide, needs a page wider than 1024.
        EXPECT_EQ(index.pages().at(sprite.page).width > 1024, name == "big/300");
    }
}

TEST_F(ArtTest, TheIndexFindsEachSpriteByItsWholeNameOnly)
{
    std::string squares;
    for (int i = 0; i < 40; ++i)
        squares += square(fmt::format("s{}", i), "red");
    art("many/squares.svg", squares);
    bakeArt(folders);
    const SpriteIndex index(folders.out);

    ASSERT_EQ(index.sprites().size(), 40u);
    for (const auto& [name, sprite] : index.sprites())
        EXPECT_EQ(index.find(name), &sprite) << name;
    // Near misses: a bare prefix, a number one too high, a trailing space, the source's file name
    // and a name without its folder.
    for (const std::string_view name : {"", "many/s", "many/s40", "many/s1 ", "many/squares", "s1"})
        EXPECT_EQ(index.find(name), nullptr) << name;
}

TEST_F(ArtTest, RebakesOnlyWhatChanged)
{
    art("a/a.svg", square("kept", "red") + square("edited", "red"));
    art("b/b.svg", square("other", "blue"));
    bakeArt(folders);
    // Cache entries are named by their digest alone, so the empty extension selects them.
    const auto cached = stamps(root / "cache", "");
    const auto pages = stamps(folders.out, ".png");

    // The new defs leave "kept" as it was, so only "edited" may be drawn again.
    art("a/a.svg", R"(<defs><g id="unused"/></defs>)" + square("kept", "red") + square("edited", "lime"));
    bakeArt(folders);
    EXPECT_EQ(texel("a/edited", 0, 0), "00FF00FF");
    EXPECT_THAT(stamps(root / "cache", ""),
                AllOf(IsSupersetOf(cached), SizeIs(cached.size() + 2))); // a sprite and its page
    // The first folder's old page has gone from the output, and the other folder's page keeps both
    // its name and its write time.
    EXPECT_THAT(stamps(folders.out, ".png"), AllOf(SizeIs(2), Contains(*pages.rbegin())));
}

TEST_F(ArtTest, MistakesNameTheirFileAndLine)
{
    const std::string symbol = R"(<symbol id="x" viewBox="0 0 8 8">)";
    write("art/s/rows.tsv", "id\ttail\n\ntai\tfan\n");
    const std::pair<std::string, std::string> cases[] = {
        {"\n<g>\n</h>", "3: Start-end tags mismatch"},
        {symbol + "\n<use href='#fin'/></symbol>", R"(2: unknown part "fin" (in sprite "s/x"))"},
        {"<defs>\n<g id='p' fill='${c}'/></defs>\n" + symbol + "<use href='#p'/></symbol>",
         R"(2: missing parameter "c")"},
        {"<defs><g id='p'><use href='#p'/></g></defs>" + symbol + "<use href='#p'/></symbol>",
         R"(1: part "p" uses itself)"},
        {symbol + "</symbol>\n" + symbol + "</symbol>", R"(2: duplicate sprite "s/x")"},
        {"\n<symbol id='x' viewBox='0 0 8'/>", "2: viewBox must be"},
        {"<symbol id='x' viewBox='0 0 8 8' data-slice='5 0 5 0'/>", "1: data-slice must be"},
        {"<symbol id='x' data-recipe='lost'/>", R"(1: unknown recipe "lost")"},
        {"<symbol id='${id}' viewBox='0 0 8 8' data-recipe='rows'><use href='#t-${tail}'/></symbol>",
         R"(1: unknown part "t-fan" (for the row at content/art/s/rows.tsv:3))"},
    };
    for (const auto& [body, message] : cases) {
        art("s/a.svg", body);
        EXPECT_THAT(errorOf(bakeArt), StartsWith("content/art/s/a.svg:" + message));
    }
}

} // namespace
