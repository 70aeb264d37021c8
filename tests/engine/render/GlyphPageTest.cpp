#include "engine/render/Batch.h"
#include "engine/ui/GlyphAtlas.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>

namespace {

class GlyphPageTest : public EngineTest {
protected:
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
        ASSERT_NE(m_renderer, nullptr) << SDL_GetError();
        m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, side, side);
        ASSERT_EQ(SDL_SetRenderTarget(m_renderer, m_target), 0) << SDL_GetError();
    }

    void TearDown() override
    {
        if (m_target)
            SDL_DestroyTexture(m_target);
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        EngineTest::TearDown();
    }

    Pixels picture()
    {
        Pixels pixels(side, side);
        EXPECT_EQ(SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.bytes(), side * 4), 0);
        return pixels;
    }

    static constexpr int side = 96;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_target = nullptr;
};

} // namespace

// Glyph pages share the sheet with pictures, whose texels may reach the edge of their place. Drawn smaller than it
// was made and between pixels, as text is at most window sizes, a glyph must show nothing of what lies beside its page.
TEST_F(GlyphPageTest, AGlyphShowsNothingOfThePagesBesideItOnTheSheet)
{
    Batch batch(m_renderer);
    const auto red = std::make_shared<TexturePage>(
        TexturePage{.pixels = Pixels(128, 128, Color::hex(0xFF0000)), .patches = {{0, 0, 128, 128}}});
    GlyphAtlas atlas;
    for (const char32_t character : {U'な', U'だ', U'わ'}) {
        const GlyphAtlas::Glyph& glyph = atlas.glyph(character, 34, 0);
        ASSERT_TRUE(glyph.page);
        for (const float left : {10.1f, 10.3f, 10.45f}) {
            batch.beginFrame(Vec2(side), Color::black());
            batch.bind(red, Tone::Normal, 0); // first on the sheet, so that the glyphs' page lies beside it
            Painter painter(batch, {}, Color());
            const Vec2 size = glyph.texels.size() * 0.69f;
            painter.glyph(glyph.page, {Vec2(left, 10.3f), Vec2(left, 10.3f) + size}, glyph.texels, Color());
            atlas.finishFrame(); // as the renderer does
            batch.endFrame();

            const Pixels seen = picture();
            for (int x = 10; x < 10 + int(size.x); ++x) {
                for (int y = 11; y < 10 + int(size.y); ++y) {
                    const uint8_t* pixel = seen.bytes() + (y * side + x) * 4;
                    ASSERT_LT(std::max(int(pixel[0]) - int(pixel[1]), 0), 8)
                        << fmt::format("red at {} {} of {:x} drawn from {}", x, y, uint32_t(character), left);
                }
            }
        }
    }
}
