// What a page from outside may ask of the step that lays it out. litehtml's work grows with the elements, the depth
// of the tree and the reach of each selector up it, so the page's tree is measured before litehtml sees the page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class PageBudget {
public:
    static constexpr size_t largestPage = 32 << 10;
    static constexpr size_t largestPicture = 256 << 10;
    static constexpr int mostElements = 160;
    static constexpr int deepest = 32;
    static constexpr int mostWords = 640;       // litehtml makes an element of each word and each space
    static constexpr size_t longestWord = 1024; // in bytes: each is measured and drawn as one label
    static constexpr int mostCharacters = 400;  // different ones outside ASCII: each new one is drawn into the atlas
    static constexpr size_t largestStyle = 8 << 10;
    static constexpr long mostSelectorWork = 2 << 20; // elements × selectors' steps up the tree
    static constexpr int widestSpan = 64;             // colspan and rowspan

    // What the page asks beyond the budget, for the log; none if it fits.
    static std::optional<std::string> excess(std::string_view html);
    // Whether a picture's own header promises a size that can be decoded in a step. PNG, JPEG and SVG only: a GIF
    // gives each of its frames a size of its own.
    static bool fitsPicture(std::string_view bytes);
};
