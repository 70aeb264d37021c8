// A labelled grid of sprites, for looking a set over.
#pragma once

#include "bake/art/SpriteJob.h"

struct SheetStyle {
    int cell = 0;    // 0 chooses by the number of sprites
    int columns = 0; // likewise
    std::string background = "#BFD9E6";
};

// Each sprite is shown within the frame of its viewBox, with a dot on its pivot.
Image drawContactSheet(const std::vector<SpriteJob>& sprites, const SheetStyle& style);
