#include "engine/ui/GlyphAtlas.h"

#include "engine/ui/Fonts.h"

#include <cstring>

namespace {

constexpr int pageSize = 1024, mostPages = 8;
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

// Each cell starts as a squared distance to the edge within it, and ends as that to the nearest edge within `reach`.
void spread(std::vector<float>& field, int width, int reach)
{
    const int height = int(field.size()) / width;
    for (const int stride : {1, width}) {
        const std::vector<float> before = field;
        const int count = width * height;
        for (int step = 1; step <= reach; ++step) {
            // Running off the end of a row is harmless: the margin is wider than the reach.
            const int shift = step * stride;
            const float cost = float(step * step);
            float* to = field.data();
            const float* from = before.data();
            for (int i = shift; i < count; ++i)
                to[i] = std::min(to[i], from[i - shift] + cost);
            for (int i = shift; i < count; ++i)
                to[i - shift] = std::min(to[i - shift], from[i] + cost);
        }
    }
}

// Moves the edge of a white shape outwards by `distance` pixels, or inwards if that is negative.
void grow(Pixels& pixels, float distance)
{
    const size_t count = size_t(pixels.width()) * pixels.height();
    std::vector<float> outside(count), inside(count);
    uint8_t* bytes = pixels.bytes();
    for (size_t i = 0; i < count; ++i) {
        const float cover = float(bytes[i * 4 + 3]) / 255, edge = 0.5f - cover;
        outside[i] = cover == 0 ? faraway : edge > 0 ? edge * edge : 0;
        inside[i] = cover == 1 ? faraway : edge < 0 ? edge * edge : 0;
    }
    spread(outside, pixels.width(), int(std::max(distance, 0.0f)) + 2);
    spread(inside, pixels.width(), int(std::max(-distance, 0.0f)) + 2);
    for (size_t i = 0; i < count; ++i) {
        std::memset(bytes + i * 4, 255, 3);
        bytes[i * 4 + 3] = uint8_t(255 * clamp01(0.5f + distance - std::sqrt(outside[i]) + std::sqrt(inside[i])));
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

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t character, float shownSize, float growth)
{
    const int pixelSize = pixelSizeFor(shownSize), steps = int(std::round(std::min(growth, 0.5f) * growthSteps));
    const std::tuple key(character, pixelSize, steps);
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end())
        return known->second;
    Glyph made = make(character, pixelSize, float(steps) / growthSteps);
    return m_glyphs[key] = std::move(made);
}

GlyphAtlas::Glyph GlyphAtlas::make(char32_t character, int pixelSize, float growth)
{
    const Fonts::Bitmap bitmap = Fonts::get().render(character, pixelSize);
    const Rect ink = inkBounds(bitmap.pixels);
    if (ink.size().x <= 0)
        return {};
    const float em = float(pixelSize), margin = std::ceil(std::max(growth * em, 0.0f)) + 2;
    const Rect area{ink.min - margin, ink.max + margin};
    Pixels pixels = bitmap.pixels.cropped(int(area.min.x), bitmap.pixels.height() - int(area.max.y), int(area.size().x),
                                          int(area.size().y));
    grow(pixels, growth * em);

    const TexturePage::Patch patch = pack(pixels);
    const Vec2 corner(patch.x, patch.y);
    const Vec2 bottomLeft(area.min.x - bitmap.origin.x, bitmap.origin.y - area.max.y);
    return {m_page, {corner, corner + area.size()}, {bottomLeft / em, (bottomLeft + area.size()) / em}};
}

TexturePage::Patch GlyphAtlas::pack(const Pixels& pixels)
{
    if (m_x + pixels.width() > pageSize) {
        m_x = 0;
        m_y += std::exchange(m_shelfHeight, 0);
    }
    if (!m_page || m_y + pixels.height() > pageSize) {
        // When the pages are full, start again: what is still on screen comes back at once.
        if (m_pageCount++ % mostPages == 0)
            m_glyphs.clear();
        m_page = std::make_shared<TexturePage>(TexturePage{.pixels = Pixels(pageSize, pageSize)});
        m_x = m_y = m_shelfHeight = 0;
    }
    for (int row = 0; row < pixels.height(); ++row) {
        std::memcpy(m_page->pixels.bytes() + ((m_y + row) * pageSize + m_x) * 4,
                    pixels.bytes() + row * pixels.width() * 4, size_t(pixels.width()) * 4);
    }
    m_page->patches.push_back({m_x, m_y, pixels.width(), pixels.height()});
    m_x += pixels.width();
    m_shelfHeight = std::max(m_shelfHeight, pixels.height());
    return m_page->patches.back();
}
