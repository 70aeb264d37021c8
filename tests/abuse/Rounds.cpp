/*
 * Runs numbered rounds and chooses the game that each starts from. The number picks from the fixed
 * starts followed by the checkpoints, and also seeds the robot, so it repeats a round as long as
 * the checkpoints stay the same.
 */
#include "Rounds.h"

#include "base/Number.h"
#include "engine/assets/Assets.h"
#include "support/FullTanks.h"

#include <gtest/gtest.h>

namespace {

int setting(const char* name, int usual)
{
    const char* value = std::getenv(name);
    return value ? number::toInt(value) : usual;
}

Strings checkpoints()
{
    Strings names;
    std::error_code noneYet;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Assets::programFolder() / "checkpoints", noneYet))
        names.push_back(entry.path().filename());
    // A folder is listed in no fixed order, and the round number is an index into this list.
    std::ranges::sort(names);
    return names;
}

Robot::Options startAmong(Strings starts, int round)
{
    std::ranges::copy(checkpoints(), std::back_inserter(starts));
    // Wraps round: with three fixed starts and two checkpoints, round 7 takes index 2, "new-game".
    const std::string& start = starts[size_t(round) % starts.size()];
    Robot::Options options{.pictures = fmt::format("abuse/{}-{}", round, start), .seed = uint64_t(round)};
    if (start == "full-tanks")
        return BegunGame::startingFrom(fullTanks(), options);
    if (start == "after-lessons")
        return BegunGame::startingFrom({.coins = 20'000, .fish = {{"Fish002"}, {"Fish003"}}}, options);
    if (start != "new-game")
        options.checkpoint = start;
    return options;
}

} // namespace

void forEachRound(int usualCount, const std::function<void(int round)>& play)
{
    // To repeat round 7 alone, set the first to 7 and the count to 1.
    const int first = setting("HOSHINAGI_ABUSE_FIRST", 0), count = setting("HOSHINAGI_ABUSE_ROUNDS", usualCount);
    for (int round = first; round < first + count; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        try {
            play(round);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

Robot::Options anyStart(int round)
{
    return startAmong({"full-tanks", "after-lessons", "new-game"}, round);
}

Robot::Options anySavedGame(int round)
{
    return startAmong({"full-tanks", "after-lessons"}, round);
}
