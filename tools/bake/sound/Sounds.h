// Bakes the music and effects under content/sound, and writes the index of bundles that the game's Audio reads.
#pragma once

#include "bake/Bake.h"

void bakeSounds(const BakeFolders& folders);
// A table of each baked clip's length, loudness, peak, clipping and seam, measured from the Ogg files themselves.
std::string measureSounds(const fs::path& out);
