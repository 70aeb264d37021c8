// Every kind of abuse is a series of rounds, and a round's number is the seed of all that happens in it.
// HOSHINAGI_ABUSE_ROUNDS says how many to run in place of the usual few, and HOSHINAGI_ABUSE_FIRST where to begin.
#pragma once

#include "support/Robot.h"

#include <random>

// Apart from the game's own random numbers, so that abuse does not change what the game draws.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_engine(seed) {}

    int below(size_t limit) { return int(m_engine() % limit); }
    bool oneIn(size_t chances) { return below(chances) == 0; }
    float between(float low, float high) { return glm::mix(low, high, float(below(10'001)) / 10'000); }
    template <class List>
    const auto& pick(const List& list)
    {
        return list[size_t(below(std::size(list)))];
    }

private:
    std::mt19937_64 m_engine;
};

// A round that throws fails the test, and the others still run.
void forEachRound(int usualCount, const std::function<void(int round)>& play);

// Each in turn: a new game, two prepared saves, and every checkpoint that the playthrough has left.
Robot::Options anyStart(int round);
Robot::Options anySavedGame(int round); // the same without the new game
