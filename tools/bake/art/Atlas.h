// Packs sprites into atlas pages and writes the index that the game's SpriteIndex reads.
#pragma once

#include "bake/art/SpriteJob.h"

// Sprites keep their order, so those that are drawn together (a recipe's row) mostly share a page.
void bakeAtlases(const std::vector<SpriteJob>& jobs, const BakeCache& cache, const fs::path& out);
