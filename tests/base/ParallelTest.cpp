/*
 * Gives one WorkQueue the same 500 pieces in five rounds, waiting after each, and counts the runs
 * of each piece and the ends of all.
 */
#include "base/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>

// The threads sleep between rounds, so each round wakes them again.
TEST(WorkQueue, RunsEachPieceOnceAndIsIdleOnlyOnceAllHaveEnded)
{
    constexpr int pieces = 500, rounds = 5;
    WorkQueue queue(3);
    std::vector<std::atomic<int>> runs(pieces);
    std::atomic<int> ended = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (std::atomic<int>& run : runs) {
            queue.add([&run, &ended] {
                ++run;
                ++ended;
            });
        }
        queue.waitUntilIdle();
        // Had the wait returned too early, this could fall short, for example of 1000 after round
        // 2.
        EXPECT_EQ(ended, pieces * round);
    }
    for (const std::atomic<int>& run : runs)
        EXPECT_EQ(run, rounds);
}
