// The desktop window. It turns the mouse into a finger, and minimising into a trip to the background.
#pragma once

#include "base/Math.h"

#include <optional>
#include <string>

class Pixels;
struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

// What a window runs.
class Application {
public:
    virtual void step() = 0;
    virtual void setInBackground(bool inBackground) = 0;

protected:
    ~Application() = default;
};

class Window {
public:
    struct Size {
        int width, height;
    };

    // With no size, as large as fits the screen in the stage's shape. It needs a running engine.
    Window(const std::string& title, std::optional<Size> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void setIcon(const Pixels& icon);
    // Steps and draws until the window is closed, or SIGINT or SIGTERM arrives.
    void run(Application& application);

private:
    void handle(const SDL_Event& event, Application& application);
    void handleWindow(const SDL_Event& event, Application& application);
    void handleKeyboard(const SDL_Event& event);
    void followKeyboard();
    void measure();
    Vec2 toScreen(int x, int y) const;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_closed = false, m_minimised = false;
};
