// Pictures of glyphs, made when first drawn and packed into shared pages. Weight and outline are one thing here:
// the glyph grown by some distance.
#pragma once

#include "engine/render/SpriteData.h"
#include "engine/scene/Engine.h"

#include <map>

class GlyphAtlas : public System {
public:
    struct Glyph {
        std::shared_ptr<TexturePage> page; // null for one without ink
        Rect texels;
        Rect bounds; // in ems from the pen
    };

    static GlyphAtlas& get() { return Engine::system<GlyphAtlas>(); }

    // `growth` is in ems; `shownSize` is the screen pixels to an em.
    const Glyph& glyph(char32_t character, float shownSize, float growth);

private:
    Glyph make(char32_t character, int pixelSize, float growth);
    TexturePage::Patch pack(const Pixels& pixels);

    std::map<std::tuple<char32_t, int, int>, Glyph> m_glyphs;
    std::shared_ptr<TexturePage> m_page;
    int m_pageCount = 0, m_x = 0, m_y = 0, m_shelfHeight = 0;
};
