/*
 * Lays sprites out in a grid on one opaque picture. The grid is chosen first, from the number and
 * sizes of the sprites; then the background, frames, pivots and labels are drawn as a single SVG,
 * and the sprites are blended over it in parallel. Both steps take positions and sizes from the
 * same functions, so pictures land in their frames.
 */
#include "bake/art/ContactSheet.h"

#include "bake/Parallel.h"
#include "base/Fault.h"

namespace {

constexpr int Gap = 8;
constexpr int LabelHeight = 16;
constexpr int SheetWidth = 1800;
// Applies to the width as well. Cairo's image surfaces end at 32767 pixels a side.
constexpr int TallestSheet = 30000;
constexpr float LargestZoom = 2;

struct Grid {
    glm::ivec2 cell; // without gap and label
    int columns;
    int side; // the longest that a sprite is shown

    glm::ivec2 pitch() const { return cell + glm::ivec2(Gap, Gap + LabelHeight); }
    glm::ivec2 corner(size_t i) const { return glm::ivec2(i % columns, i / columns) * pitch() + Gap; }
};

// Scales the longer side to `side`, but at most doubles it: 100 by 50 becomes 150 by 75 for a side
// of 150, and 200 by 100 for 300. Very thin sprites keep at least one pixel.
glm::vec2 fitted(glm::vec2 size, float side)
{
    return glm::max(glm::floor(size * std::min(LargestZoom, side / std::max(size.x, size.y))), 1.0f);
}

// Needs at least one sprite, both for the division and for the upper limit of the columns.
Grid chooseGrid(const std::vector<SpriteJob>& sprites, const SheetStyle& style)
{
    const int count = static_cast<int>(sprites.size());
    const int side =
        style.cell ? style.cell : std::clamp(static_cast<int>(SheetWidth * 0.85 / std::sqrt(count)), 96, 1120);
    glm::ivec2 cell(64, 1);
    for (const SpriteJob& sprite : sprites)
        cell = glm::max(cell, glm::ivec2(fitted(sprite.size, side)));
    return {cell, std::clamp(style.columns ? style.columns : SheetWidth / (cell.x + Gap), 1, count), side};
}

// The sheet is opaque and stays so. Over 200, a value of 100 with alpha 51 gives (200 * 204 + 100
// * 51) / 255 = 180.
void blend(Image& sheet, const Image& picture, glm::ivec2 corner)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Pixel over = picture.at(x, y);
            Pixel& under = sheet.at(corner.x + x, corner.y + y);
            const auto mix = [&](uint8_t a, uint8_t b) {
                return static_cast<uint8_t>((a * (255 - over.a) + b * over.a) / 255);
            };
            under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
        }
    }
}

std::string frameAndLabel(const SpriteJob& sprite, glm::vec2 corner, glm::vec2 shown, glm::vec2 cell)
{
    // Cuts off the set and its slash: "map/world" in the set "map" is labelled "world".
    const std::string label = sprite.name.substr(sprite.set.size() + 1);
    // A pivot outside the sprite is shown at the nearest edge of the frame.
    const glm::vec2 pivot = corner + glm::clamp(sprite.pivot / sprite.size, 0.0f, 1.0f) * shown;
    return fmt::format(
        R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#FFF" opacity="0.2"/>)"
        R"(<circle cx="{}" cy="{}" r="2" fill="#F42867"/><text x="{}" y="{}" font-size="{}"><![CDATA[{}]]></text>)",
        corner.x, corner.y, shown.x, shown.y, pivot.x, pivot.y, corner.x, corner.y + shown.y + LabelHeight - 3,
        std::min(13.0f, 2 * cell.x / label.size()), label);
}

} // namespace

Image drawContactSheet(const std::vector<SpriteJob>& sprites, const SheetStyle& style)
{
    if (sprites.empty())
        fail("no sprite matches");
    const Grid grid = chooseGrid(sprites, style);
    const glm::ivec2 size(grid.columns * grid.pitch().x + Gap, grid.corner(sprites.size() - 1).y + grid.pitch().y);
    if (std::max(size.x, size.y) > TallestSheet)
        fail("{} sprites are too many for one sheet", sprites.size());
    const auto shown = [&](size_t i) { return fitted(sprites[i].size, grid.side); };

    std::string paper =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="MotoyaLMaru" )"
                    R"(fill="#0F204A"><rect width="{0}" height="{1}" fill="{2}"/>)",
                    size.x, size.y, style.background);
    for (size_t i = 0; i < sprites.size(); ++i)
        paper += frameAndLabel(sprites[i], grid.corner(i), shown(i), grid.cell);
    Image sheet = Image::fromSvg(paper + "</svg>", size.x, size.y);
    // The cells do not overlap, so the pieces write to different pixels of the sheet and need no
    // lock.
    inParallel(sprites.size(), [&](size_t i) { blend(sheet, sprites[i].draw(shown(i)), grid.corner(i)); });
    return sheet;
}
