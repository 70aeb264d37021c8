// Turns a tune in ABC notation into a mixed, levelled loop.
#pragma once

#include "bake/Files.h"
#include "bake/sound/Wave.h"

constexpr float MusicLoudness = -20; // LUFS
// Leaves room for the overshoot of Ogg coding, and for an effect on top.
constexpr float PeakCeiling = 0.7f;

// Each voice is played alone and set to the level of its role, so a change of instrument never upsets the balance.
Wave renderScore(const fs::path& file);
