// The steps that turn content/ into the assets folder which the game reads.
#pragma once

#include "bake/BakeCache.h"

struct BakeFolders {
    fs::path content;
    fs::path out;
    BakeCache cache;
};

// Links the fonts, and the folders of content that the game reads as they are.
void linkPlainContent(const BakeFolders& folders);
// Atlas pages and the sprite index.
void bakeArt(const BakeFolders& folders);

struct SpriteJob;
// The sprites whose names match one of the patterns, ready to be drawn.
std::vector<SpriteJob> collectSprites(const fs::path& content, const std::vector<std::string>& patterns);
