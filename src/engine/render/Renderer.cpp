#include "engine/render/Renderer.h"

#include "engine/render/ActiveList.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TileMap.h"
#include "engine/render/WorldIndex.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UIRoot.h"

#include <SDL.h>

namespace {

constexpr float leastVisibleAlpha = 1.0f / 512;

// Each drawable that is to be drawn is prepared first, so that what they ask for is made for all together. One that
// fails there is left out, as its drawing would fail too.
std::vector<WorldIndex::Item> preparedItems(Painter& painter, const Rect& area)
{
    std::vector<WorldIndex::Item> shown;
    for (WorldIndex::Item& item : WorldIndex::get().backToFront(area)) {
        if (item.state.tint.a * item.drawable->alpha() < leastVisibleAlpha)
            continue;
        painter.begin(*item.drawable, item.state);
        Engine::guard("draw", item.drawable, [&] {
            if (!item.piece)
                item.drawable->prepare(painter);
            shown.push_back(std::move(item));
        });
    }
    GlyphAtlas::get().makeWanted();
    return shown;
}

int drawWorld(Batch& batch, const Camera& camera)
{
    Painter painter(batch, camera.view(), camera.tint());
    const std::vector<WorldIndex::Item> items = preparedItems(painter, camera.visibleRect());
    for (const WorldIndex::Item& item : items) {
        painter.begin(*item.drawable, item.state);
        Engine::guard("draw", item.drawable, [&] {
            if (item.piece)
                item.drawable->drawPiece(painter, *item.piece);
            else
                item.drawable->draw(painter);
        });
    }
    return int(items.size());
}

// Leaves out what is off screen or scrolled out of its mask, before it can ask for a texture or a glyph.
bool mayShow(const Drawable& drawable, const DrawState& state)
{
    if (!drawable.isActive() || state.tint.a * drawable.alpha() < leastVisibleAlpha)
        return false;
    const Rect bounds = drawable.node().world().bounds(drawable.localBounds());
    if (!state.clip)
        return bounds.overlaps(Rect::around(Vec2(0), Screen::get().stageSize()));
    Rect window{state.clip->corners.front(), state.clip->corners.front()};
    for (Vec2 corner : state.clip->corners)
        window = {glm::min(window.min, corner), glm::max(window.max, corner)};
    return bounds.overlaps(window);
}

// As in the world, each widget to be drawn is prepared first.
std::vector<std::pair<Drawable*, DrawState>> preparedWidgets(Painter& painter)
{
    std::vector<std::pair<Drawable*, DrawState>> shown;
    UIRoot::visitBackToFront([&](Node& node, const DrawState& state) {
        for (Component* component : node.components()) {
            auto* drawable = dynamic_cast<Drawable*>(component);
            if (!drawable)
                continue;
            Engine::guard("draw", drawable, [&] {
                if (!mayShow(*drawable, state))
                    return;
                painter.begin(*drawable, state);
                drawable->prepare(painter);
                shown.emplace_back(drawable, state);
            });
        }
    });
    GlyphAtlas::get().makeWanted();
    return shown;
}

int drawWidgets(Batch& batch)
{
    const Screen& screen = Screen::get();
    Painter painter(batch, Affine::from(screen.size() / 2.0f, 0, Vec2(screen.stageScale())), Color());
    const std::vector<std::pair<Drawable*, DrawState>> widgets = preparedWidgets(painter);
    for (const auto& [drawable, state] : widgets) {
        Engine::guard("draw", drawable, [&] {
            painter.begin(*drawable, state);
            drawable->draw(painter);
        });
    }
    return int(widgets.size());
}

} // namespace

// An unseen window and its renderer, for pictures of a game that has no window.
class Renderer::HiddenDevice {
public:
    HiddenDevice()
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("cannot start the video system: {}", SDL_GetError());
        // The GL driver leaks when it is unloaded and is slow to load again, so it stays for the rest of the process.
        [[maybe_unused]] static const bool pinned =
            SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
        m_window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    }
    ~HiddenDevice()
    {
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Renderer* renderer() const
    {
        if (!m_renderer)
            fail("cannot make a renderer: {}", SDL_GetError());
        return m_renderer;
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::attach(SDL_Renderer* renderer)
{
    m_batch = renderer ? std::make_unique<Batch>(renderer) : nullptr;
}

// Only a game that draws looks ahead to its next picture.
void Renderer::step(Phase phase)
{
    const Camera* camera = Camera::main();
    if (phase != Phase::EndOfFrame || !m_batch || !camera)
        return;
    for (TileMap* map : ActiveList<TileMap>::get())
        map->traceAhead(camera->visibleRect());
}

void Renderer::draw()
{
    if (!m_batch)
        return;
    const Camera* camera = Camera::main();
    m_batch->beginFrame(Screen::get().size(), camera ? camera->background() : Color::hex(0x0F204A));
    const int inWorld = camera ? drawWorld(*m_batch, *camera) : 0;
    const int widgets = drawWidgets(*m_batch);
    GlyphAtlas::get().finishFrame();
    m_batch->endFrame();
    m_stats = {inWorld + widgets, m_batch->drawCalls(), m_batch->triangles(), m_batch->textureBytes()};
}

Pixels Renderer::capture()
{
    if (!m_batch) {
        m_hidden = std::make_unique<HiddenDevice>();
        attach(m_hidden->renderer());
    }
    SDL_Renderer* renderer = m_batch->renderer();
    Pixels pixels(Screen::get().width(), Screen::get().height());
    // Destroying the target also points the renderer back at its window.
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels.width(), pixels.height()),
        SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0)
        fail("cannot draw into a picture: {}", SDL_GetError());
    draw();
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.bytes(), pixels.width() * 4) != 0)
        fail("cannot read the picture back: {}", SDL_GetError());
    return pixels;
}
