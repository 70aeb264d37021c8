// Sound effects as they are written in *.sfx files: a heading line, then one line for each layer.
#pragma once

#include "bake/Files.h"
#include "bake/sound/Wave.h"

constexpr float EffectLoudness = -17; // LUFS, in its loudest moment

struct EffectRecipe {
    struct Line {
        int number;
        std::string text;
    };

    std::string name;
    std::string file;
    std::vector<Line> lines; // the heading first

    static std::vector<EffectRecipe> readAll(const fs::path& file);
    Wave render() const;
};
