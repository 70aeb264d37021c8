// The world map and the mini map, traced from the grids that the game itself draws, so that marks land where things
// are.
#pragma once

#include "bake/art/SpriteJob.h"

// Those of "map/world" and the mini map's tiles, "map/mini-COLUMN-ROW", that match a pattern; none if the folder holds
// no world.
std::vector<SpriteJob> chartSprites(const fs::path& worldFolder, const std::vector<std::string>& patterns);
