/*
 * Captures the window and crops it to a rectangle given in stage units.
 */
#include "services/ScreenCut.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace screenCut {
namespace {

Pixels cut(const Rect& onStage)
{
    const Screen& screen = Screen::get();
    // The size takes only the scale: at 1.5, a width of 640 covers 960 pixels. The corner goes
    // through the full conversion.
    const Vec2 corner = screen.fromStage(onStage.min), size = onStage.size() * screen.stageScale();
    return Renderer::get().capture().cropped(int(corner.x), int(corner.y), int(size.x), int(size.y));
}

} // namespace

Pixels stage()
{
    const Vec2 size(Screen::designWidth, Screen::designHeight);
    return cut(Rect::around(Vec2(0), size)).resized(int(size.x), int(size.y));
}

Pixels under(const Node& widget)
{
    return cut(widget.world().bounds(widget.rect()));
}

} // namespace screenCut
