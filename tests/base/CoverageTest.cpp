/*
 * Checks how Coverage turns the letters of a small grid into outlines and patches. Outlines are
 * judged by the signed areas of their loops, where a hole is negative, and windows by comparing
 * the patches that they share.
 */
#include "base/Coverage.h"

#include "base/Fault.h"

#include <gtest/gtest.h>

namespace {

// The shoelace sum, positive for a loop that runs anticlockwise with y upwards. The unit square
// from (0, 0) through (1, 0) sums to 2, so its area is 1.
float areaOf(const Coverage::Outline& loop)
{
    float twice = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

// A block of 6 by 6 cells around a middle of 2 by 2, hence the areas 36 and 4. The empty first
// line and the leading blanks keep it off the grid's edge.
const LetterGrid Ring("\n"
                      " ######\n"
                      " ######\n"
                      " ##oo##\n"
                      " ##oo##\n"
                      " ######\n"
                      " ######\n",
                      8, 8);

std::vector<float> areas(const Coverage& coverage)
{
    std::vector<float> found;
    // Rounding takes up what the slight blur does to the area, and sorting makes the order of the
    // loops irrelevant.
    for (const Coverage::Outline& loop : coverage.outlines(0.01f))
        found.push_back(std::round(areaOf(loop)));
    std::ranges::sort(found);
    return found;
}

TEST(CoverageTest, TracesShapesWithTheirHoles)
{
    const auto sharp = [](const char* letters) { return Coverage(Ring, {letters, 0.05f}, {0, 0}, {8, 8}, 8); };
    EXPECT_EQ(areas(sharp("#")), (std::vector<float>{-4, 36}));
    // With both letters the middle is filled and the hole is gone; the cut below brings it back.
    EXPECT_EQ(areas(sharp("#o")), std::vector<float>{36});

    Coverage carved = sharp("#o");
    carved.cut(sharp("o"));
    EXPECT_EQ(areas(carved), (std::vector<float>{-4, 36}));
    EXPECT_EQ(areas(Coverage(Ring, {.letters = "o", .blur = 0.05f, .drop = 1}, {0, 0}, {8, 8}, 8)),
              std::vector<float>{6});
}

TEST(CoverageTest, NeighbouringWindowsMeetWithoutASeam)
{
    const CellShape shape{.letters = "#", .blur = 0.8f, .wobble = 0.2f};
    const Coverage whole(Ring, shape, {0, 0}, {8, 8}, 4), quarter(Ring, shape, {4, 4}, {4, 4}, 4);
    int crossings = 0;
    for (int square = 0; square < 16 * 16; ++square) {
        // The quarter begins at cell 4 with 4 squares to a cell, so its square 0 is square 16 of
        // the whole.
        const Coverage::Patch a = whole.patch(16 + square % 16, 16 + square / 16),
                              b = quarter.patch(square % 16, square / 16);
        ASSERT_EQ(a.count, b.count);
        for (int i = 0; i < a.count; ++i) {
            EXPECT_LT(glm::distance(a.corners[i].position, b.corners[i].position), 1e-4f);
            EXPECT_LT(glm::distance(a.corners[i].outward, b.corners[i].outward), 1e-4f);
            crossings += a.corners[i].crossing >= 0;
        }
    }
    // Without a single crossing, the comparisons above would have proved little.
    EXPECT_GT(crossings, 0);
}

TEST(CoverageTest, AGridHasNorthAtTheTopAndRefusesWhatDoesNotFit)
{
    const LetterGrid grid("ab\nc\n", 2, 2);
    EXPECT_EQ(grid.at(1, 1), 'b');
    EXPECT_EQ(grid.at(1, 0), ' ');
    // Rows count from the bottom, and a place outside takes the nearest cell, here (0, 0).
    EXPECT_EQ(grid.at(-5, -5), 'c');
    EXPECT_THROW(LetterGrid("abc", 2, 2), Fault);
    EXPECT_THROW(LetterGrid("a\nb\nc", 2, 2), Fault);
}

} // namespace
