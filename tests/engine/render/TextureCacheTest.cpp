#include "engine/render/TextureCache.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

constexpr int pageSide = 1024, pagesOnSheet = (SheetSpace::side / pageSide) * (SheetSpace::side / pageSide);

class TextureCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, 0) : nullptr;
        ASSERT_NE(m_renderer, nullptr) << SDL_GetError();
        m_cache = std::make_unique<TextureCache>(m_renderer);
    }

    void TearDown() override
    {
        m_cache.reset();
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Padded as baked pages are, so that it may share the sheet.
    static std::shared_ptr<TexturePage> page()
    {
        return std::make_shared<TexturePage>(
            TexturePage{.pixels = Pixels(pageSide, pageSide), .patches = {{0, 0, pageSide, pageSide}}});
    }

    bool onSheet(const std::shared_ptr<TexturePage>& page) { return bool(m_cache->get(page, Tone::Normal, 0).place); }

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<TextureCache> m_cache;
};

} // namespace

// As one scene gives way to the next, both are drawn, and what does not fit on the sheet has a texture of its own for
// a while. It must not keep it once the old scene has gone.
TEST_F(TextureCacheTest, APageThatFoundTheSheetFullMovesOntoItWhenThereIsRoom)
{
    std::vector<std::shared_ptr<TexturePage>> leaving;
    for (int i = 0; i < pagesOnSheet; ++i) {
        leaving.push_back(page());
        EXPECT_TRUE(onSheet(leaving.back()));
    }
    const auto arriving = page(), glimpsed = page();
    EXPECT_FALSE(onSheet(arriving));
    EXPECT_FALSE(onSheet(glimpsed));
    const size_t sheetOnly = m_cache->bytes() - 2 * size_t(pageSide) * pageSide * 4;

    bool moved = false;
    for (int frame = 0; frame < 120 && !moved; ++frame) {
        m_cache->endFrame();
        moved = onSheet(arriving);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(m_cache->bytes(), sheetOnly);
    EXPECT_TRUE(onSheet(leaving.front())) << "a page that comes back finds room where one has left";
}

// A page read from its file is read when the frame ends. One that cannot be read must be tried again when it is next
// drawn, not be shown from a texture that was never filled.
TEST_F(TextureCacheTest, APageThatCouldNotBeReadIsReadAgainWhenNextDrawn)
{
    const auto missing = std::make_shared<TexturePage>(TexturePage{.file = "no-such-page.png", .size = {8, 8}});
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(m_cache->get(missing, Tone::Normal, 0).handle);
        EXPECT_ANY_THROW(m_cache->finishFrame()) << "frame " << frame;
        m_cache->endFrame();
    }
}
