// What a SpriteRef points at: a place on a texture page, and the picture's shape. Only the drawing code reads it.
#pragma once

#include "engine/render/Pixels.h"

#include <memory>
#include <string>

// A sheet of texels, in a file or in memory. The Batch turns it into textures when it is drawn.
struct TexturePage {
    struct Patch {
        int x = 0, y = 0, width = 0, height = 0; // from the top left
    };

    std::filesystem::path file;
    glm::ivec2 size{0};         // the file's, if known before it is read
    Pixels pixels;              // when there is no file
    std::vector<Patch> patches; // every change to `pixels` since it was made
};

struct SpriteData {
    std::string name;
    std::shared_ptr<TexturePage> page;
    Rect texels;                   // from the page's top left
    Rect bounds;                   // art pixels round the pivot
    Rect trim{Vec2(0), Vec2(1)};   // the fraction of the bounds that the texels cover
    Vec2 sliceMin{0}, sliceMax{0}; // the left and bottom borders; the right and top ones

    bool isSliced() const { return sliceMin + sliceMax != Vec2(0); }
    float density() const { return texels.size().x / (bounds.size().x * trim.size().x); }
};
