// Rich text set in lines: <color=#RRGGBB>, <size=N>, <size=N%> and <b>, broken by the Japanese rules.
// It needs fonts but no renderer. Anything else in angle brackets is ordinary text.
#pragma once

#include "base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

struct TextLayout {
    struct Style {
        float fontSize = 28;
        float lineSpacing = 1.3f; // of the font size
        float letterSpacing = 0;
        float wrapWidth = 0; // 0 never wraps
        float scale = 1;     // of every size, those in tags too
    };
    struct Glyph {
        char32_t character = 0;
        float size = 0, x = 0, advance = 0; // x is from the start of its line
        std::optional<Color> color;
        bool bold = false;
    };
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0, baseline = 0; // the baseline is measured down from the top
    };

    std::vector<Glyph> glyphs; // one for each character outside the tags, line breaks too
    std::vector<Line> lines;
    Vec2 size{0};

    static TextLayout of(std::string_view text, const Style& style);
};
