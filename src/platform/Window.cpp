/*
 * Opens the SDL window and its renderer and drives the application from them. Each turn of the
 * loop drains the events, runs the steps that are due, brings text input in line with the active
 * keyboard, then draws, presents and sleeps until the next step. The event handlers steer the loop
 * through the closed and minimised flags. Mouse positions are converted to Screen's coordinates
 * before they reach Input, and typing goes to the active Keyboard.
 */
#include "platform/Window.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "platform/Keyboard.h"
#include "platform/Memory.h"

#include <SDL.h>

#include <thread>

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr auto stepLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::stepsPerSecond;
constexpr int mostStepsPerFrame = 4;           // a longer delay, such as a load, is dropped rather than caught up
constexpr int minimisedWakeMilliseconds = 250; // SDL notices a signal only when it wakes
constexpr int framesBetweenTrims = 120;
constexpr float screenShare = 0.92f; // leaves room for the title bar

Window::Size largestFit()
{
    // Preset to the design size, because the result of the query is ignored and a failed one must
    // still leave a rectangle to fit into.
    SDL_Rect usable{0, 0, int(Screen::designWidth), int(Screen::designHeight)};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The smaller ratio lets both sides fit. A design of 1000 by 2000 in a usable area of 1920 by
    // 1000 gives min(1.92, 0.46), so the window is 460 by 920.
    const float scale =
        std::min(float(usable.w) / Screen::designWidth, float(usable.h) * screenShare / Screen::designHeight);
    return {int(Screen::designWidth * scale), int(Screen::designHeight * scale)};
}

// With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
bool fellBackOffscreen()
{
    // SDL_GetHint also reads the environment, so a driver named in SDL_VIDEODRIVER is accepted,
    // offscreen included.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

// The default reason is read at the call, before shutting video down can change SDL's error. Video
// is shut down here because the destructor does not run when the constructor throws.
[[noreturn]] void refuse(const std::string& reason = SDL_GetError())
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FatalError("the window cannot be opened: " + reason);
}

} // namespace

Window::Window(const std::string& title, std::optional<Size> size)
{
    // The click that gives the window focus also counts as a press, X11 is not asked to switch its
    // compositor off, and the screen saver stays allowed, which SDL would otherwise prevent.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        refuse();
    if (fellBackOffscreen())
        refuse("there is no display (SDL_VIDEODRIVER=offscreen runs without one)");
    const Size wanted = size ? *size : largestFit();
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                                wanted.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!m_renderer)
        refuse();
    SDL_SetWindowMinimumSize(m_window, 200, 350);
    // SDL may start text input by itself on a desktop. It is stopped so that followKeyboard starts
    // from a matching state.
    SDL_StopTextInput();
    Renderer::get().attach(m_renderer);
    measure();
}

Window::~Window()
{
    // The engine's renderer lets go first, then SDL's objects go in the reverse order of their
    // making.
    Renderer::get().attach(nullptr);
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(const Pixels& icon)
{
    // The surface borrows the icon's bytes, four to a pixel with no gaps between rows. SDL keeps
    // its own copy of the icon, so the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon.bytes()), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

void Window::run(Application& application)
{
    Stopwatch::time_point due = Stopwatch::now();
    for (int64_t frame = 0;; ++frame) {
        // While minimised the loop sleeps in SDL for up to 250 ms at a time instead of spinning,
        // and takes no steps.
        for (SDL_Event event; !m_closed
             && (m_minimised ? SDL_WaitEventTimeout(&event, minimisedWakeMilliseconds) : SDL_PollEvent(&event));)
            handle(event, application);
        if (m_closed)
            return;
        if (m_minimised)
            continue;

        // Half a step of slack keeps a 60 Hz display at exactly one step a frame.
        const Stopwatch::time_point now = Stopwatch::now();
        // At 60 steps a second the limit is about 67 ms. After a load of two seconds one step
        // runs, not 120.
        if (now - due > stepLength * mostStepsPerFrame)
            due = now;
        // At least one step runs each frame. With steps of 16.7 ms, a frame 20 ms late takes one
        // step and a frame 30 ms late takes two.
        do {
            application.step();
            due += stepLength;
        } while (due + stepLength / 2 < now);

        followKeyboard();
        Renderer::get().draw();
        SDL_RenderPresent(m_renderer);
        if (frame % framesBetweenTrims == 0)
            returnFreedMemory();
        std::this_thread::sleep_until(due);
    }
}

// SDL reports a real touch as the left button too, and the game reads only the first finger.
void Window::handle(const SDL_Event& event, Application& application)
{
    Input& input = Input::get();
    switch (event.type) {
    case SDL_QUIT: m_closed = true; break;
    case SDL_WINDOWEVENT: handleWindow(event, application); break;
    case SDL_RENDER_DEVICE_RESET: Renderer::get().attach(m_renderer); break;
    case SDL_MOUSEMOTION: input.move(toScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.press(toScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.release(toScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL: input.turnWheel(toScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
    default: handleKeyboard(event);
    }
}

void Window::handleWindow(const SDL_Event& event, Application& application)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: measure(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::get().cancel(); break;
    case SDL_WINDOWEVENT_MINIMIZED: application.setInBackground(m_minimised = true); break;
    // These also arrive without a minimise before them, so setInBackground(false) must be harmless
    // when repeated.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: application.setInBackground(m_minimised = false); break;
    default: break;
    }
}

void Window::handleKeyboard(const SDL_Event& event)
{
    Keyboard* keyboard = Keyboard::active();
    if (!keyboard)
        return;
    if (event.type == SDL_TEXTINPUT)
        return keyboard->insert(event.text.text);
    if (event.type == SDL_TEXTEDITING)
        return keyboard->setComposition(event.edit.text);
    // While text is being composed, Backspace and Return belong to the input method and must not
    // edit or confirm the field.
    if (event.type != SDL_KEYDOWN || keyboard->isComposing())
        return;

    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_BACKSPACE)
        keyboard->erase();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        keyboard->confirm();
    else if (key == SDLK_ESCAPE)
        keyboard->cancel();
    else if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL))
        keyboard->insert(std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get());
}

// The input method runs only while the field is up, with its candidates beside the field.
void Window::followKeyboard()
{
    const Keyboard* keyboard = Keyboard::active();
    if (bool(keyboard) == bool(SDL_IsTextInputActive()))
        return;
    if (!keyboard)
        return SDL_StopTextInput();

    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    const Screen& screen = Screen::get();
    const Rect field = keyboard->field().world().bounds(keyboard->field().rect());
    const Vec2 toWindow = Vec2(width, height) / screen.size();
    const Vec2 low = screen.fromStage(field.min) * toWindow, high = screen.fromStage(field.max) * toWindow;
    // Screen's y runs upwards and SDL's downwards. In a window 700 high, a field from 100 to 150
    // gets its top at 550 and a height of 50.
    const SDL_Rect area{int(low.x), height - int(high.y), int(high.x - low.x), int(high.y - low.y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Window::measure()
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    Screen::get().resize(width, height);
}

Vec2 Window::toScreen(int x, int y) const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    // In a window of 400 by 700 with an output of 800 by 1400, the mouse at (100, 175) becomes
    // (0.25, 0.75) and then (200, 1050).
    return Vec2(x, height - y) / Vec2(width, height) * Screen::get().size();
}
