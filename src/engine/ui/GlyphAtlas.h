// Pictures of glyphs, made when first drawn and packed into shared pages. Weight and outline are one thing here:
// the glyph grown by some distance. A new glyph's place is known at once; it is grown on other threads and reaches
// its page by the end of the frame.
#pragma once

#include "base/Parallel.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Fonts.h"

#include <deque>
#include <map>

class GlyphAtlas : public System {
public:
    struct Glyph {
        std::shared_ptr<TexturePage> page; // null for one without ink
        Rect texels;
        Rect bounds; // in ems from the pen
    };

    static GlyphAtlas& get() { return Engine::system<GlyphAtlas>(); }

    struct Wanted {
        char32_t character = 0;
        float shownSize = 0, growth = 0;
    };

    // `growth` is in ems; `shownSize` is the screen pixels to an em.
    const Glyph& glyph(char32_t character, float shownSize, float growth);
    // Glyphs about to be asked for. The new ones among all those wanted are then drawn at once, on several threads;
    // their places are still taken in the order they are asked for.
    void want(const std::vector<Wanted>& wanted) { m_wanted.insert(m_wanted.end(), wanted.begin(), wanted.end()); }
    void makeWanted() { prepare(std::exchange(m_wanted, {})); }
    // Puts the glyphs made in this frame onto their pages: before the pages are uploaded.
    void finishFrame();

private:
    struct Growing {
        std::shared_ptr<TexturePage> page;
        TexturePage::Patch patch;
        Pixels pixels;
    };

    using Key = std::tuple<char32_t, int, int>; // the character, its pixel size and the steps it grows by

    static Key keyOf(char32_t character, float shownSize, float growth);
    void prepare(const std::vector<Wanted>& wanted);
    Glyph make(char32_t character, int pixelSize, float growth);
    TexturePage::Patch place(int width, int height);
    static void paste(TexturePage& page, const TexturePage::Patch& patch, const Pixels& pixels);

    std::map<Key, Glyph> m_glyphs;
    std::vector<Wanted> m_wanted;
    std::map<std::pair<char32_t, int>, Fonts::Bitmap> m_prepared; // of this frame
    std::deque<Growing> m_growing;
    WorkQueue m_growers{3};
    std::shared_ptr<TexturePage> m_page;
    int m_pageCount = 0, m_x = 0, m_y = 0, m_shelfHeight = 0;
};
