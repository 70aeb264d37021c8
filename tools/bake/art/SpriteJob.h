// One sprite to be baked, whatever it was made from: an artist's symbol, a recipe's row or a generator.
#pragma once

#include "bake/BakeCache.h"
#include "bake/art/Image.h"

#include <glm/vec2.hpp>

#include <array>

struct SpriteJob {
    std::string name; // "ui/aquarium/tank"
    std::string set;  // "ui/aquarium"; sprites share pages only within a set
    std::string file; // where errors point
    int line = 1;

    std::string svg; // a whole document, stretched to fill the picture
    glm::vec2 size{};
    glm::vec2 pivot{}; // from the top left, y down
    float scale = 2;
    std::array<float, 4> slice{}; // left, top, right, bottom
    bool tiled = false;

    // The untrimmed picture's size in texels. The scale gives way if it would not fit a texture.
    glm::ivec2 texels() const;
    Image draw(glm::ivec2 pictureSize) const;
};

// A sprite whose trimmed picture is in the cache.
struct DrawnSprite {
    std::string key;
    PixelRect trim; // within the untrimmed picture

    Image load(const BakeCache& cache) const;
};

// Draws those that the cache lacks. The result is in the order of the jobs.
std::vector<DrawnSprite> drawSprites(const std::vector<SpriteJob>& jobs, const BakeCache& cache);
