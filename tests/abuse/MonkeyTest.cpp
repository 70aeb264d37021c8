/*
 * Runs four rounds unless told otherwise, each with its number as the monkey's seed: three bouts
 * of at least 2500 steps, after each of which the player must manage to walk again.
 */
#include "Monkey.h"

#include "support/BegunGame.h"

#include <gtest/gtest.h>

namespace {

TEST(Abuse, RandomPlayCausesNoFaultAndNeverTrapsThePlayer)
{
    constexpr int bouts = 3, stepsPerBout = 2500;
    int steps = 0;
    forEachRound(4, [&](int round) {
        Robot robot(anyStart(round));
        robot.launch();
        enterGame(robot);
        Monkey monkey(robot, uint64_t(round));
        for (int bout = 0; bout < bouts; ++bout) {
            monkey.play(stepsPerBout);
            monkey.getBackToWalking();
        }
        steps += monkey.steps();
    });
    fmt::print("{} steps\n", steps);
}

} // namespace
