// One stretch of the game, played by a player's means from the save that the leg before it left.
//
//     LEG(first_steps, opening, {.isDone = [] { return hasFlag("LimitRetry"); }, .advance = doTheNextThing});
//
// `advance` looks at the flags, does the next thing that a player would, and returns; it is called until the leg is
// done. It keeps no state, because each leg is played twice: as Playthrough.NAME, which leaves the checkpoint, and as
// Restarts.NAME, where the game is closed and started again after every change of flags, inside every conversation, and
// over every book, menu and pause of a scene at which closing it saves. Played as Playthrough.NAME, the leg also fails
// where a scene has two figures standing inside each other (Crowding.h).
#pragma once

#include "support/BegunGame.h"

struct Leg {
    std::function<bool()> isDone;
    std::function<void(Robot&)> advance;
    std::optional<PreparedSave> standIn = {}; // lets it run by itself while the leg before has left no checkpoint
    int mostMoves = 200;
};

bool registerLeg(const char* name, const char* from, Leg leg, bool restarts, const char* file, int line);

// Legs.cmake reads these lines to put the legs in order, so the two names stay on the macro's first line.
// The first leg comes from `nothing`.
#define LEG(name, from, ...)                                                                                           \
    [[maybe_unused]] const bool name##_leg = registerLeg(#name, #from, __VA_ARGS__, true, __FILE__, __LINE__)
// Hours of fishing with no scene in them: played once, without the restarts.
#define GRIND(name, from, ...)                                                                                         \
    [[maybe_unused]] const bool name##_leg = registerLeg(#name, #from, __VA_ARGS__, false, __FILE__, __LINE__)
