// A window of the stage's size that needs no display and does not wait for one.
#pragma once

#include <SDL.h>

class Canvas {
public:
    Canvas();
    Canvas(const Canvas&) = delete;
    ~Canvas();

    SDL_Renderer* renderer() const { return m_renderer; }
    void finishFrame(); // returns once every pixel has been drawn
    void drawGame();    // a whole frame. The canvas must outlive the game

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_attached = false;
};
