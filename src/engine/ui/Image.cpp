/*
 * Draws a sprite or a plain colour in an area chosen by the mode, cut down to the filled share.
 * draw picks between the whole picture, a clockwise fan, a shortened bar and a clipped picture;
 * except for the fan, all end in drawIn.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/Fields.h"

void Image::setNativeSize()
{
    if (sprite())
        node().setSize(sprite().size());
}

void Image::onCreated()
{
    Artwork::onCreated();
    // Only a node with neither a size of its own nor stretched anchors takes the picture's size.
    if (node().sizeDelta() == Vec2(0) && node().anchors().size() == Vec2(0))
        setNativeSize();
}

Rect Image::area() const
{
    const Rect rect = node().rect();
    if (m_mode == Mode::Native)
        return sprite().bounds();
    if (m_mode != Mode::Fit || !sprite())
        return rect;
    const Vec2 room = rect.size() / sprite().size();
    // The smaller ratio keeps the whole picture inside: a 100 by 100 picture in 200 by 100 has
    // ratios 2 and 1, so it stays 100 by 100, centred.
    return Rect::around(rect.centre(), sprite().size() * std::min(room.x, room.y));
}

Rect Image::filledPart(Rect rect) const
{
    const int axis = m_fillFrom == FillFrom::Left || m_fillFrom == FillFrom::Right ? 0 : 1;
    // A fill of 0.25 from the left on a width of 200 takes 150 off the right side.
    const float empty = rect.size()[axis] * (1 - m_fill);
    if (m_fillFrom == FillFrom::Left || m_fillFrom == FillFrom::Bottom)
        rect.max[axis] -= empty;
    else
        rect.min[axis] += empty;
    return rect;
}

void Image::draw(Painter& painter)
{
    if (m_fill <= 0 || (!sprite() && m_mode != Mode::Stretch))
        return;
    if (m_fill >= 1)
        return drawIn(painter, area());
    if (m_fillFrom == FillFrom::Clockwise)
        return drawClockwise(painter, area());
    // A bar that can stretch keeps its rounded end; any other picture is cut.
    if (m_mode == Mode::Stretch && (!sprite() || sprite().data().isSliced()))
        return drawIn(painter, filledPart(area()));
    // The clip is the filled part but the picture is drawn over the full area, so it is cut rather
    // than squeezed.
    painter.clipTo(roundedOutline(filledPart(area()), 0));
    drawIn(painter, area());
}

void Image::drawIn(Painter& painter, const Rect& rect) const
{
    if (!sprite())
        painter.fill(rect, {}, m_radius);
    else if (m_mode == Mode::Tiled)
        drawTiled(painter, rect, m_artScale);
    else if (m_mode == Mode::Stretch && sprite().data().isSliced())
        painter.sliced(sprite(), flipped(rect), m_artScale);
    else
        drawWhole(painter, rect);
}

// A fan from twelve o'clock, an eighth of the rectangle to each triangle.
void Image::drawClockwise(Painter& painter, const Rect& rect) const
{
    std::vector<MeshVertex> vertices{{rect.centre(), Vec2(0.5f)}};
    std::vector<int> triangles;
    // A fill of 0.3 rounds 2.4 up to 3 triangles, with rim points at 0, 45, 90 and 108 degrees;
    // the min stops the last one at the fill.
    for (int eighth = 0; eighth <= int(std::ceil(m_fill * 8)); ++eighth) {
        const float angle = toRadians(std::min(float(eighth) * 45, m_fill * 360));
        const Vec2 ray(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the ray out to the square's edge, so 45 degrees
        // lands on the corner (1, 1).
        const Vec2 uv = 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
        vertices.push_back({rect.min + rect.size() * uv, uv});
        if (eighth > 0)
            triangles.insert(triangles.end(), {0, eighth, eighth + 1});
    }
    painter.mesh(sprite(), vertices, triangles);
}

void Image::declare(Fields& fields)
{
    Artwork::declare(fields);
    fields.add("mode", m_mode);
    fields.add("fill", m_fill);
    fields.add("fillFrom", m_fillFrom);
    fields.add("radius", m_radius);
    fields.add("artScale", m_artScale);
    fields.add("hit", m_hit);
}
