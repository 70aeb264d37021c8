/*
 * Measures and draws a picture either at its own size or over the node's rectangle, as the mode
 * says; area() makes that choice for the bounds and the drawing alike.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float artPixel = 1 / SpriteRef::pixelsPerUnit;

} // namespace

void Sprite::setMode(Mode mode)
{
    m_mode = mode;
    // The mode decides which rectangle area() returns.
    boundsChanged();
}

Rect Sprite::area() const
{
    if (m_mode != Mode::Simple)
        return node().rect();
    const Rect bounds = sprite().bounds();
    const Vec2 mirror(flipX() ? -1 : 1, flipY() ? -1 : 1);
    // A flip moves only the centre, so the size stays positive: a centre 20 art pixels right of
    // the pivot lands at -0.2 units.
    return Rect::around(bounds.centre() * mirror * artPixel, bounds.size() * artPixel);
}

Rect Sprite::worldDrawnBounds() const
{
    if (m_mode != Mode::Simple)
        return worldBounds();
    const Rect drawn = sprite().drawn();
    const Vec2 mirror(flipX() ? -1 : 1, flipY() ? -1 : 1);
    return node().world().bounds(Rect::around(drawn.centre() * mirror * artPixel, drawn.size() * artPixel));
}

void Sprite::draw(Painter& painter)
{
    // Tested before the sprite, as a solid fill needs no picture.
    if (m_mode == Mode::Solid)
        painter.fill(area());
    else if (!sprite())
        return;
    else if (m_mode == Mode::Sliced)
        painter.sliced(sprite(), flipped(area()), artPixel);
    else if (m_mode == Mode::Tiled)
        drawTiled(painter, area(), artPixel);
    else
        drawWhole(painter, area());
}

void Sprite::declare(Fields& fields)
{
    Artwork::declare(fields);
    fields.add("mode", m_mode);
}
