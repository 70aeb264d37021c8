/*
 * Makes an SDL window and renderer of the stage's design size and tears them down again. The
 * engine gets the renderer once, on the first game frame. A frame ends by reading a pixel back
 * before the present, so its time includes the drawing.
 */
#include "Canvas.h"

#include "base/Fault.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

Canvas::Canvas()
{
    // The false leaves a driver already named in the environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        m_window = SDL_CreateWindow("", 0, 0, int(Screen::designWidth), int(Screen::designHeight), 0);
    m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, 0) : nullptr;
    if (!m_renderer)
        fail("cannot make a renderer: {}", SDL_GetError());
}

Canvas::~Canvas()
{
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The driver queues its work; reading a pixel back makes it catch up.
void Canvas::finishFrame()
{
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(m_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(m_renderer);
}

void Canvas::drawGame()
{
    if (!std::exchange(m_attached, true))
        Renderer::get().attach(m_renderer);
    Renderer::get().draw();
    finishFrame();
}
