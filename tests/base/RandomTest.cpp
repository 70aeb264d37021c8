/*
 * Checks that draws follow from the seed, stay within their bounds and fail on an empty list.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

TEST(Random, ASeedFixesTheDrawsOnEveryPlatform)
{
    Random::seed(5489);
    // That output modulo the 1000 possible values is 30.
    EXPECT_EQ(Random::range(0, 1000), 30); // the generator's first output is 14514284786278117030
}

TEST(Random, WholeDrawsExcludeTheUpperBoundAndRealOnesStayInside)
{
    Random::seed(1);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(Random::range(-1, 2));
        // The bounds may come in the wrong order: every draw lies between 1 and 3.
        EXPECT_NEAR(Random::range(3.0f, 1.0f), 2, 1);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::range(0, 0), 0);
}

TEST(Random, DrawingWithoutReplacementEmptiesTheListAndThenFails)
{
    std::vector list{1, 2, 3};
    std::set<int> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.insert(Random::GetAndRemoveAtRandom(list));
    EXPECT_EQ(drawn, (std::set{1, 2, 3}));
    EXPECT_THROW(Random::GetAtRandom(list), Fault);
}
