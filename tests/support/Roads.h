// How each area is first reached: from which area, and through which gates. The walking verbs follow these roads, and
// the world's check floods the real ground to hold the map to them.
#pragma once

#include "base/Text.h"

#include <span>

struct Road {
    std::string area, from;
    Strings gates = {};     // paid gates and bridges, as met on the way; each of them alone bars the area
    std::string passage;    // a stretch of sea that only the story opens, which bars it too
    Strings otherWays = {}; // the gates of other ways in, which have to be shut as well to bar it
};

std::span<const Road> roads(); // every area but home
const Road& roadTo(std::string_view area);
