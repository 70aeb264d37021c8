#include "engine/ui/GlyphAtlas.h"

#include "engine/ui/Fonts.h"

#include <cstring>

namespace {

constexpr int pageSize = 1024, mostPages = 8;
// A page may share a sheet with others: the filter reaches a texel past a glyph, so none lies on the page's edge.
constexpr int pageBorder = 1;
// Glyphs are drawn larger than they are shown, from a few sizes: they stay sharp between pixels and while they zoom.
constexpr int pixelSizes[] = {24, 34, 48, 68, 96, 136, 192};
constexpr float leastOversampling = 1.45f;
constexpr float growthSteps = 400; // to an em
constexpr float faraway = 1e6f;

int pixelSizeFor(float shownSize)
{
    const auto* size =
        std::ranges::find_if(pixelSizes, [&](int size) { return float(size) >= shownSize * leastOversampling; });
    return size == std::end(pixelSizes) ? size[-1] : *size;
}

// Stamps a soft disc on every pixel of the shape's edge. A pixel's cover says how far into it the edge reaches.
std::vector<float> dilated(const std::vector<float>& cover, int width, float radius)
{
    const int height = int(cover.size()) / width, reach = int(std::ceil(radius));
    std::vector<float> result = cover;
    const auto isClear = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && cover[y * width + x] < 1;
    };
    // The distances within reach, measured once rather than at every edge pixel.
    const int side = 2 * reach + 1;
    std::vector<float> distances(size_t(side) * side);
    for (int v = -reach; v <= reach; ++v) {
        for (int u = -reach; u <= reach; ++u)
            distances[size_t(v + reach) * side + size_t(u + reach)] = glm::length(Vec2(u, v));
    }
    for (int i = 0; i < width * height; ++i) {
        const int x = i % width, y = i / width;
        if (cover[i] == 0 || !(isClear(x - 1, y) || isClear(x + 1, y) || isClear(x, y - 1) || isClear(x, y + 1)))
            continue;
        const float reachOut = cover[i] + radius;
        for (int v = std::max(y - reach, 0); v <= std::min(y + reach, height - 1); ++v) {
            float* row = result.data() + v * width;
            const float* away = distances.data() + size_t(v - y + reach) * side;
            for (int u = std::max(x - reach, 0); u <= std::min(x + reach, width - 1); ++u)
                row[u] = std::max(row[u], reachOut - away[u - x + reach]);
        }
    }
    return result;
}

// Moves the edge of a white shape outwards by `distance` pixels, or inwards if that is negative.
void grow(Pixels& pixels, float distance)
{
    const auto facing = [&](float cover) { return distance < 0 ? 1 - cover : cover; }; // shrinking grows the ground
    uint8_t* bytes = pixels.bytes();
    std::vector<float> cover(size_t(pixels.width()) * pixels.height());
    for (size_t i = 0; i < cover.size(); ++i)
        cover[i] = facing(float(bytes[i * 4 + 3]) / 255);
    cover = dilated(cover, pixels.width(), std::abs(distance));
    for (size_t i = 0; i < cover.size(); ++i) {
        std::memset(bytes + i * 4, 255, 3);
        bytes[i * 4 + 3] = uint8_t(255 * facing(clamp01(cover[i])));
    }
}

// In whole pixels from the top left; inside out if there is none.
Rect inkBounds(const Pixels& pixels)
{
    Rect ink{Vec2(faraway), Vec2(-faraway)};
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.bytes()[(y * pixels.width() + x) * 4 + 3] != 0)
                ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
        }
    }
    return ink;
}

} // namespace

GlyphAtlas::Key GlyphAtlas::keyOf(char32_t character, float shownSize, float growth)
{
    return {character, pixelSizeFor(shownSize), int(std::round(std::min(growth, 0.5f) * growthSteps))};
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t character, float shownSize, float growth)
{
    const Key key = keyOf(character, shownSize, growth);
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end())
        return known->second;
    const auto [_, pixelSize, steps] = key;
    Glyph made = make(character, pixelSize, float(steps) / growthSteps);
    return m_glyphs[key] = std::move(made);
}

void GlyphAtlas::prepare(const std::vector<Wanted>& wanted)
{
    std::vector<std::pair<char32_t, int>> missing;
    for (const Wanted& it : wanted) {
        const Key key = keyOf(it.character, it.shownSize, it.growth);
        const std::pair drawn(std::get<0>(key), std::get<1>(key));
        if (!m_glyphs.contains(key) && !m_prepared.contains(drawn)
            && std::ranges::find(missing, drawn) == missing.end())
            missing.push_back(drawn);
    }
    if (missing.size() < 2)
        return; // drawn when it is asked for
    std::vector<Fonts::Bitmap> bitmaps = Fonts::get().renderAll(missing);
    for (size_t i = 0; i < missing.size(); ++i)
        m_prepared.emplace(missing[i], std::move(bitmaps[i]));
}

GlyphAtlas::Glyph GlyphAtlas::make(char32_t character, int pixelSize, float growth)
{
    const auto prepared = m_prepared.find({character, pixelSize});
    const Fonts::Bitmap bitmap =
        prepared != m_prepared.end() ? prepared->second : Fonts::get().render(character, pixelSize);
    const Rect ink = inkBounds(bitmap.pixels);
    if (ink.size().x <= 0)
        return {};
    const float em = float(pixelSize), margin = std::ceil(std::max(growth * em, 0.0f)) + 2;
    const Rect area{ink.min - margin, ink.max + margin};
    Pixels pixels = bitmap.pixels.cropped(int(area.min.x), bitmap.pixels.height() - int(area.max.y), int(area.size().x),
                                          int(area.size().y));

    const TexturePage::Patch patch = place(pixels.width(), pixels.height());
    if (m_page->patches.empty()) {
        // The first glyph of a page is there before the page is first drawn, which shows that it is padded.
        grow(pixels, growth * em);
        paste(*m_page, patch, pixels);
    } else {
        Growing& growing = m_growing.emplace_back(Growing{m_page, patch, std::move(pixels)});
        m_growers.add([&pixels = growing.pixels, distance = growth * em] { grow(pixels, distance); });
    }
    const Vec2 corner(patch.x, patch.y);
    const Vec2 bottomLeft(area.min.x - bitmap.origin.x, bitmap.origin.y - area.max.y);
    return {m_page, {corner, corner + area.size()}, {bottomLeft / em, (bottomLeft + area.size()) / em}};
}

void GlyphAtlas::finishFrame()
{
    m_prepared.clear();
    if (m_growing.empty())
        return;
    m_growers.waitUntilIdle();
    for (const Growing& growing : m_growing)
        paste(*growing.page, growing.patch, growing.pixels);
    m_growing.clear();
}

TexturePage::Patch GlyphAtlas::place(int width, int height)
{
    if (m_x + width > pageSize - pageBorder) {
        m_x = pageBorder;
        m_y += std::exchange(m_shelfHeight, 0);
    }
    if (!m_page || m_y + height > pageSize - pageBorder) {
        // When the pages are full, start again: what is still on screen comes back at once.
        if (m_pageCount++ % mostPages == 0)
            m_glyphs.clear();
        m_page = std::make_shared<TexturePage>(TexturePage{.pixels = Pixels(pageSize, pageSize)});
        m_x = m_y = pageBorder;
        m_shelfHeight = 0;
    }
    const TexturePage::Patch patch{m_x, m_y, width, height};
    m_x += width;
    m_shelfHeight = std::max(m_shelfHeight, height);
    return patch;
}

void GlyphAtlas::paste(TexturePage& page, const TexturePage::Patch& patch, const Pixels& pixels)
{
    for (int row = 0; row < pixels.height(); ++row) {
        std::memcpy(page.pixels.bytes() + ((patch.y + row) * pageSize + patch.x) * 4,
                    pixels.bytes() + row * pixels.width() * 4, size_t(pixels.width()) * 4);
    }
    page.patches.push_back(patch);
}
