/*
 * Checks the limits that PageBudget puts on a page and on a picture before they are laid out. For
 * a page, excess gives back a reason, or nothing when the page fits; for a picture, fitsPicture
 * gives a plain yes or no from its bytes. Oversized pages are generated by repeating small pieces,
 * while the game's own pages and pictures are read from its assets and must all pass, which keeps
 * the limits from being drawn too tight.
 */
#include "platform/web/PageBudget.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "engine/assets/Assets.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Optional;

namespace {

std::string times(int count, const std::string& piece)
{
    std::string result;
    for (int i = 0; i < count; ++i)
        result += piece;
    return result;
}

std::string readFile(const std::filesystem::path& file)
{
    // A file that cannot be read throws here, rather than passing as an empty page that fits any
    // budget.
    return text::readFile(file).value();
}

// So many different characters, in words of ten.
std::string manyCharacters(int count)
{
    // The characters follow one another from U+4E00, so none repeats. The space after every tenth
    // keeps words short: 500 characters make 50 words, and the refusal is then for their variety
    // and not for a long word.
    std::string result;
    for (int i = 0; i < count; ++i)
        result += utf8::encode(U'\u4E00' + char32_t(i)) + (i % 10 == 9 ? " " : "");
    return result;
}

} // namespace

TEST(PageBudget, RefusesWhatWouldHoldUpTheLayout)
{
    // Thirty levels, where forty are already refused for their depth, so that the pages built on
    // this are refused for their selectors.
    const std::string chain = times(30, "<div>");
    // The word beside each page pins down which limit refused it, so a page must stay within the
    // limits that would answer first. 20000 divs are 100,000 bytes and fail on size; 6000 are
    // 30,000 and get as far as the count of tags. The page of 60 paragraphs has only 65 tags, but
    // with four formatting elements opened again in each it grows to about 300 elements.
    const std::pair<std::string, const char*> pages[] = {
        {times(20000, "<div>"), "bytes"},
        {times(6000, "<div>"), "tags"},
        {"<p><b><i><u><s>" + times(60, "<p>x"), "elements"}, // the parser opens the four again in each
        {times(40, "<div>") + "x", "levels"},
        {times(40, "<b>") + "x", "levels"}, // formatting elements nest as any others
        {"<p>" + times(2000, "a ") + "</p>", "words and spaces"},
        {"<p>" + std::string(2000, 'a') + "</p>", "longest word"},
        {"<p>" + times(500, "ほ") + times(500, "し") + "</p>", "longest word"},
        {"<style>" + std::string(9000, ' ') + "</style>", "bytes of style"},
        {"<p>" + manyCharacters(500) + "</p>", "different characters"},
        {"<style>p div div div div { color: red }</style>" + chain + "x", "selector work"},
        {"<style>p ~ i ~ i ~ i { color: red }</style>" + times(150, "<i>x</i>"), "selector work"},
        {"<style>p >>>> i { color: red }</style>" + chain + "x", "selector work"},
        {"<style>p ; > i ; > b > u > s { color: red }</style>" + chain + "x", "selector work"},
        {"<table><tr><td colspan=100000>x</table>", "span"},
        {"<style>html{display:table-cell}", "tables"}, // the layout would fault on its root
        {"<html style='display:Table-Row'>", "tables"},
        {"<style>html{display:t\\61 ble-cell}", "escapes"},
        {"<style>p { color: red }<p>the style element is left open", "markup"},
        {"<style>@/* the layout would never end", "comment"},
        {"<style>//* nor here */ p { color: red }</style>", "comment"},
        {"<style>p { color: red } }</style>", "close each {"},
        {"<style>@media (max-width: 600px { p { color: red } }</style>", "close each ("},
        {"<style>p[x > i { color: red }</style>", "close each ["},
        {"<math><style>p { color: red }<mi>x</mi></style></math>", "another language"},
        {"<svg><rect/></svg>", "another language"},
        {"<table><tr><td rowspan=-1>x</table>", "span"},
    };
    // Only the start of a page is printed on failure, since some run to many thousands of
    // characters.
    for (const auto& [page, reason] : pages)
        EXPECT_THAT(PageBudget::excess(page), Optional(HasSubstr(reason))) << page.substr(0, 60);

    // The game's own style, on a page as large as the budget allows.
    const std::string style =
        "<style>.card img { float: left } .card p { margin: 0 } a.strip img { margin: 8px }</style>";
    // Fifty cards of three elements make 150, as many as the row of i elements refused above; here
    // the selectors are simple enough to pass.
    EXPECT_EQ(PageBudget::excess(style + times(50, "<div class=card><img src=a><p>x</p></div>")), std::nullopt);
}

TEST(PageBudget, TheGamesOwnPagesFit)
{
    // Found from the program's folder, so the test does not depend on the directory it is started
    // in.
    const std::filesystem::path pages = Assets::programFolder() / "assets/pages";
    const std::string frame = readFile(pages / "frame.html");
    for (const auto& file : std::filesystem::directory_iterator(pages)) {
        // Each page is measured inside the frame, since the frame's own bytes, tags and style
        // count too. A page added to the folder is covered without a change here; the pictures lie
        // in a subfolder, which this iterator does not enter.
        if (file.path().extension() == ".html")
            EXPECT_EQ(PageBudget::excess(text::replace(frame, "{{body}}", readFile(file.path()))), std::nullopt)
                << file.path();
    }
    for (const auto& file : std::filesystem::directory_iterator(pages / "pictures"))
        EXPECT_TRUE(PageBudget::fitsPicture(readFile(file.path()))) << file.path();
}

TEST(PageBudget, APictureMustSayItsSizeAndBeSmall)
{
    const auto png = [](uint32_t width, uint32_t height) {
        // A string made from a literal ends at its first zero byte, so just the eight signature
        // bytes arrive. The resize fills up to 16 with zeros, and the chunk's name then goes in at
        // 12, where the header has it.
        std::string bytes = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR";
        bytes.resize(16);
        bytes.replace(12, 4, "IHDR");
        // Width, then height, as four bytes each with the highest first: 640 becomes 00 00 02 80.
        for (const uint32_t side : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes += char(side >> shift & 0xFF);
        return bytes + std::string(20, '\0');
    };
    // The text lands inside the opening tag, so a case can repeat an attribute, or close the tag
    // and open a second svg within.
    const auto svg = [](const std::string& size) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + "><rect width=\"1\" height=\"1\"/></svg>";
    };
    EXPECT_TRUE(PageBudget::fitsPicture(png(640, 480)));
    EXPECT_TRUE(PageBudget::fitsPicture(svg("width=\"200\" height=\"100px\"")));
    // Both the sides and the area count: 2048 by 2048 is over four million pixels. A side of zero,
    // a size in em and a format whose size is not read are refused as well, and the last entry is
    // one byte longer than the largest file allowed.
    const std::string refused[] = {
        png(100000, 100000),
        png(2048, 2048), // an area over the budget
        png(0, 10),
        svg("width=\"100000\" height=\"10\""),
        svg("viewBox=\"0 0 10 10\""), // no size of its own
        svg("width=\"10em\" height=\"10\""),
        svg("width=\"10\" height=\"10\" width=\"100000\""),
        svg("width=\"10\" height=\"10\"><svg width=\"100000\""), // the inner one's size is taken
        "GIF89a\x01\x00\x01\x00" + std::string(20, '\0'),        // its frames say their own sizes
        "BM" + std::string(100, '\0'),
        std::string(PageBudget::largestPicture + 1, '<'),
    };
    for (const std::string& bytes : refused)
        EXPECT_FALSE(PageBudget::fitsPicture(bytes)) << bytes.substr(0, 40);
}
