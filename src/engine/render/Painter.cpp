/*
 * Turns shapes in a drawable's space into tinted, clipped triangles for the batch. begin() fixes
 * transform, tint, tone and clip for one drawable, so it comes before its shapes. Each shape binds
 * its picture, which picks the texture and sets how uvs map to texels, then goes through emit(),
 * which moves the vertices to the screen, finds the planes that cut them and submits what is left.
 * That mapping is shared state, so a bind has to come just before the shape it serves.
 */
#include "engine/render/Painter.h"

#include "engine/render/Batch.h"
#include "engine/render/Drawable.h"

namespace {

constexpr Rect whole{Vec2(0), Vec2(1)};
constexpr int quadTriangles[] = {0, 1, 2, 0, 2, 3};
constexpr int mostHalvings = 3;
constexpr float mostTexelsPerPixel = 2.1f; // beyond this, bilinear filtering skips texels and the picture sparkles
constexpr int pagePadding = 2;

MeshVertex mix(const MeshVertex& a, const MeshVertex& b, float t)
{
    const auto between = [t](auto from, auto to) { return from + (to - from) * t; };
    return {between(a.position, b.position),
            between(a.uv, b.uv),
            {between(a.color.r, b.color.r), between(a.color.g, b.color.g), between(a.color.b, b.color.b),
             between(a.color.a, b.color.a)}};
}

Color greyed(Color color)
{
    const float light = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    return {light, light, light, color.a};
}

// Screen pixels to an art pixel along the axis that shows more, so that a squashed picture stays sharp.
float magnification(const Affine& toScreen, Vec2 size, Vec2 artSize)
{
    const Vec2 scale = glm::abs(size) / glm::max(artSize, Vec2(1e-3f));
    return std::max(glm::length(toScreen.x) * scale.x, glm::length(toScreen.y) * scale.y);
}

// Joins one row of vertices to the next with quads.
void stitch(std::vector<int>& triangles, int row, int nextRow, int width)
{
    for (int i = 0; i + 1 < width; ++i)
        triangles.insert(triangles.end(),
                         {row + i, row + i + 1, nextRow + i + 1, row + i, nextRow + i + 1, nextRow + i});
}

} // namespace

Painter::Painter(Batch& batch, const Affine& view, Color tint) : m_batch(batch), m_view(view), m_viewTint(tint) {}

void Painter::begin(const Drawable& drawable, const DrawState& state)
{
    // The nudge sits between the view and the node's transform, so it shifts the picture alone;
    // the clips below use the plain view and stay put.
    m_nudgedView = m_view * state.nudge;
    m_toScreen = m_nudgedView * drawable.node().world();
    m_inheritedTint = m_viewTint * state.tint;
    m_tint = m_inheritedTint * drawable.color();
    m_grey = state.grey || drawable.tone() == Tone::Grey;
    // A Flat drawable keeps its tone under a grey group, though m_grey still greys its vertex
    // colours.
    m_tone = drawable.tone() == Tone::Normal && m_grey ? Tone::Grey : drawable.tone();
    m_additive = drawable.isAdditive();
    m_clip.clear();
    for (const ClipShape* shape = state.clip.get(); shape; shape = shape->outer.get())
        addHalfPlanes(shape->corners, m_view, m_clip);
}

Rect Painter::visibleRect() const
{
    return m_toScreen.inverse().bounds({Vec2(0), m_batch.screenSize()});
}

float Painter::pixelScale() const
{
    return magnification(m_toScreen, Vec2(1), Vec2(1));
}

void Painter::useWorldSpace()
{
    m_toScreen = m_nudgedView;
}

void Painter::clipTo(std::span<const Vec2> corners)
{
    // Corners are read in the present space, so after useWorldSpace() they are world points.
    // Planes add up until begin() clears them.
    addHalfPlanes(corners, m_toScreen, m_clip);
}

void Painter::sprite(const SpriteRef& sprite, const Rect& rect, Color color)
{
    part(sprite, rect, whole, color);
}

void Painter::sprite(const SpriteRef& sprite, const Affine& place, const Rect& rect, Color color)
{
    bind(sprite, magnification(m_toScreen * place, rect.size(), sprite.size()));
    quad(place, rect, whole, color);
}

void Painter::stamp(const SpriteRef& picture, Vec2 position, Vec2 scale, Color color)
{
    scale /= SpriteRef::pixelsPerUnit;
    sprite(picture, {position + picture.bounds().min * scale, position + picture.bounds().max * scale}, color);
}

void Painter::part(const SpriteRef& sprite, const Rect& rect, const Rect& uv, Color color)
{
    bind(sprite, magnification(m_toScreen, rect.size(), sprite.size() * glm::abs(uv.size())));
    quad({}, rect, uv, color);
}

void Painter::sliced(const SpriteRef& picture, const Rect& rect, float unit, Color color)
{
    if (!picture || !picture.data().isSliced())
        return sprite(picture, rect, color);
    const SpriteData& data = picture.data();
    // Borders that do not fit shrink on both axes alike, which keeps round corners round.
    const Vec2 room = glm::abs(rect.size()) / glm::max(data.sliceMin + data.sliceMax, Vec2(1e-3f));
    // If borders of 20 and 20 must share a side 20 long, room is 0.5, and a larger unit drops to
    // that.
    unit = std::min({unit, room.x, room.y});
    // The sign turns the borders around on an axis where min exceeds max, so a flipped rectangle
    // still has them inside.
    const Vec2 inwards = glm::sign(rect.size()) * unit;
    const Vec2 edges[] = {rect.min, rect.min + data.sliceMin * inwards, rect.max - data.sliceMax * inwards, rect.max};
    const Vec2 uvs[] = {Vec2(0), data.sliceMin / picture.size(), 1.0f - data.sliceMax / picture.size(), Vec2(1)};

    std::array<MeshVertex, 16> vertices;
    std::vector<int> triangles;
    for (int i = 0; i < 16; ++i)
        vertices[i] = {{edges[i % 4].x, edges[i / 4].y}, {uvs[i % 4].x, uvs[i / 4].y}, color};
    for (int row = 0; row < 12; row += 4)
        stitch(triangles, row, row + 4, 4);
    bind(picture, pixelScale() * unit);
    emit(vertices, triangles);
}

void Painter::tiled(const SpriteRef& sprite, const Rect& rect, float unit, Vec2 offset, Color color)
{
    const Vec2 tile = sprite.size() * unit;
    // Tiles smaller than a screen pixel would make the loops very long; returning here also keeps
    // a zero tile out of the divisions below.
    if (std::min(tile.x, tile.y) * pixelScale() < 1)
        return;
    const Rect visible = visibleRect();
    const Rect area{glm::max(rect.min, visible.min), glm::min(rect.max, visible.max)};
    // The offset wraps to less than one tile, so origin falls within the rectangle's first tile,
    // and first can be -1 to cover the gap before it.
    const Vec2 origin = rect.min + glm::mod(offset * unit, tile);
    const Vec2 first = glm::floor((area.min - origin) / tile), last = glm::ceil((area.max - origin) / tile);
    bind(sprite, pixelScale() * unit);
    for (Vec2 cell = first; cell.y < last.y; ++cell.y) {
        for (cell.x = first.x; cell.x < last.x; ++cell.x) {
            const Vec2 corner = origin + cell * tile;
            // The far edge is worked out just as the next cell works out its corner, so neighbours
            // meet without a seam.
            const Rect piece{glm::max(corner, rect.min), glm::min(origin + (cell + 1.0f) * tile, rect.max)};
            if (piece.size().x > 0 && piece.size().y > 0)
                quad({}, piece, {(piece.min - corner) / tile, (piece.max - corner) / tile}, color);
        }
    }
}

void Painter::mesh(const SpriteRef& sprite, std::span<const MeshVertex> vertices, std::span<const int> triangles)
{
    if (triangles.size() < 3)
        return;
    // The first triangle stands for all in choosing how much detail to sample.
    const MeshVertex &a = vertices[triangles[0]], &b = vertices[triangles[1]], &c = vertices[triangles[2]];
    // Compares twice the triangle's area on screen with twice its area in art pixels. The root of
    // that ratio is a length scale, so 200 over 50 gives 2; a degenerate triangle falls back to 1.
    const float shown =
        Affine{b.position - a.position, c.position - a.position}.determinant() * m_toScreen.determinant();
    const float art = Affine{(b.uv - a.uv) * sprite.size(), (c.uv - a.uv) * sprite.size()}.determinant();
    bind(sprite, shown != 0 && art != 0 ? std::sqrt(std::abs(shown / art)) : 1);
    emit(vertices, triangles);
}

void Painter::fill(const Rect& rect, Color color, float radius)
{
    if (radius <= 0)
        return sprite({}, rect, color);
    // An edge that fades over one pixel stands in for anti-aliasing.
    const float feather = 0.5f / std::max(pixelScale(), 1e-3f);
    // The tiny minimum keeps the inner radius above 0, so both outlines have the same number of
    // corners and can share an index.
    const std::vector<Vec2> inner =
        roundedOutline({rect.min + feather, rect.max - feather}, std::max(radius - feather, 1e-6f));
    const std::vector<Vec2> outer = roundedOutline({rect.min - feather, rect.max + feather}, radius + feather);
    const int count = int(inner.size());
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    for (int i = 0; i < count; ++i) {
        vertices.push_back({inner[i], {}, color});
        vertices.push_back({outer[i], {}, color.withAlpha(0)});
        stitch(triangles, i * 2, (i + 1) % count * 2, 2);
        // The interior is a fan about inner corner 0. Inner corners have even indices, so i = 2
        // adds vertices 0, 2 and 4.
        if (i >= 2)
            triangles.insert(triangles.end(), {0, i * 2 - 2, i * 2});
    }
    mesh({}, vertices, triangles);
}

void Painter::line(std::span<const Vec2> points, float width, Color color)
{
    const float pixel = 1 / std::max(pixelScale(), 1e-3f);
    const float core = std::max(width - pixel, 0.0f) / 2;
    // A line thinner than a pixel has no core and fades instead: at a quarter of a pixel it keeps
    // a quarter of its alpha.
    color.a *= std::min(width / pixel, 1.0f);
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    const int count = int(points.size());
    for (int i = 0; i < count; ++i) {
        // An inner point takes the direction between its two neighbours, which shares the bend
        // between both segments; the ends use their one segment.
        const Vec2 along = normalized(points[std::min(i + 1, count - 1)] - points[std::max(i - 1, 0)]);
        for (float side : {-core - pixel, -core, core, core + pixel})
            vertices.push_back(
                {points[i] + Vec2(-along.y, along.x) * side, {}, std::abs(side) > core ? color.withAlpha(0) : color});
        if (i > 0)
            stitch(triangles, i * 4 - 4, i * 4, 4);
    }
    mesh({}, vertices, triangles);
}

void Painter::glyph(const std::shared_ptr<TexturePage>& page, const Rect& rect, const Rect& texels, Color color)
{
    m_batch.bind(page, Tone::Normal, 0);
    m_trim = whole;
    // Texels count down from the top of the page while uv counts up, so uv 0 maps to texels.max.y
    // and the scale is negative in y.
    m_texelOrigin = {texels.min.x, texels.max.y};
    m_texelScale = texels.size() * Vec2(1, -1);
    quad({}, rect, whole, color);
}

void Painter::bind(const SpriteRef& sprite, float pixelsPerArtPixel)
{
    if (!sprite) {
        // With no picture there is nothing to trim, and bounds this wide let ordinary uvs through
        // uncut.
        m_trim = {Vec2(-1e9f), Vec2(1e9f)};
        return m_batch.bind(nullptr, Tone::Normal, 0);
    }
    const SpriteData& data = sprite.data();
    int halvings = 0;
    // A density of 8 at one screen pixel to an art pixel halves twice: 8 exceeds 2.1 and 4.2, but
    // not 8.4.
    while (halvings < mostHalvings && data.density() > pixelsPerArtPixel * mostTexelsPerPixel * float(1 << halvings))
        ++halvings;
    m_batch.bind(data.page, m_tone, halvings);

    // Halved twice, the padding no longer keeps the neighbours on the page out of the filter's reach.
    const Vec2 inset = glm::min(Vec2(std::max((1 << halvings) - pagePadding, 0)), data.texels.size() / 4.0f);
    const Rect texels{data.texels.min + inset, data.texels.max - inset};
    m_trim = data.trim;
    // uv runs over the untrimmed picture, but only the trimmed part has texels, so trim.min has to
    // land on their bottom left and trim.max on their top right.
    m_texelScale = texels.size() * Vec2(1, -1) / m_trim.size();
    m_texelOrigin = Vec2(texels.min.x, texels.max.y) - m_trim.min * m_texelScale;
}

void Painter::quad(const Affine& place, const Rect& rect, const Rect& uv, Color color)
{
    // Cuts off margins that have no texels: with uv from 0 to 1 over 8 units and a trim starting
    // at 0.25, the left edge moves in to 2.
    const Rect kept{glm::clamp(uv.min, m_trim.min, m_trim.max), glm::clamp(uv.max, m_trim.min, m_trim.max)};
    const auto corner = [&](Vec2 at, Vec2 side) {
        // A uv with no extent on an axis gives no fraction, so the corner's own side is used and
        // the rectangle keeps its size.
        const Vec2 fraction(uv.size().x != 0 ? (at.x - uv.min.x) / uv.size().x : side.x,
                            uv.size().y != 0 ? (at.y - uv.min.y) / uv.size().y : side.y);
        return MeshVertex{place.point(glm::mix(rect.min, rect.max, fraction)), at, color};
    };
    const MeshVertex corners[] = {corner(kept.min, {0, 0}), corner({kept.max.x, kept.min.y}, {1, 0}),
                                  corner(kept.max, {1, 1}), corner({kept.min.x, kept.max.y}, {0, 1})};
    emit(corners, quadTriangles);
}

void Painter::emit(std::span<const MeshVertex> vertices, std::span<const int> triangles)
{
    m_vertices.clear();
    for (const MeshVertex& vertex : vertices) {
        // The tint goes on before the greying, so that neither colour leaves a hue behind.
        const Color color = vertex.color * m_tint;
        m_vertices.push_back({m_toScreen.point(vertex.position), vertex.uv, m_grey ? greyed(color) : color});
    }
    if (!findCuts())
        return;
    if (m_cuts.empty())
        submit(m_vertices, triangles);
    else
        emitClipped(triangles);
}

// False if some plane leaves nothing of the shape.
bool Painter::findCuts()
{
    m_cuts.clear();
    const auto survives = [&](const HalfPlane& plane, Vec2 MeshVertex::*space) {
        // Only a plane with vertices on its far side becomes a cut, so a shape inside them all
        // skips clipping. If every vertex is outside one plane, no triangle can reach back in, and
        // the shape is dropped.
        const size_t outside =
            std::ranges::count_if(m_vertices, [&](const MeshVertex& v) { return plane.depth(v.*space) < 0; });
        if (outside > 0)
            m_cuts.emplace_back(plane, space);
        return outside < m_vertices.size();
    };
    const HalfPlane trim[] = {
        {{1, 0}, m_trim.min.x}, {{0, 1}, m_trim.min.y}, {{-1, 0}, -m_trim.max.x}, {{0, -1}, -m_trim.max.y}};
    return std::ranges::all_of(m_clip, [&](const HalfPlane& plane) { return survives(plane, &MeshVertex::position); })
        && std::ranges::all_of(trim, [&](const HalfPlane& plane) { return survives(plane, &MeshVertex::uv); });
}

void Painter::emitClipped(std::span<const int> triangles)
{
    std::vector<MeshVertex> polygon, kept;
    std::vector<int> fan;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        polygon = {m_vertices[triangles[t]], m_vertices[triangles[t + 1]], m_vertices[triangles[t + 2]]};
        for (const auto& [plane, space] : m_cuts) {
            kept.clear();
            for (size_t i = 0; i < polygon.size(); ++i) {
                const MeshVertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
                const float here = plane.depth(from.*space), there = plane.depth(to.*space);
                if (here >= 0)
                    kept.push_back(from);
                // The edge crosses the plane where the depth is 0: going from 3 to -1, that is 3/4
                // of the way. Position, uv and colour are mixed alike, so the picture does not
                // shift.
                if ((here >= 0) != (there >= 0))
                    kept.push_back(mix(from, to, here / (here - there)));
            }
            polygon.swap(kept);
        }
        fan.clear();
        for (int i = 2; i < std::ssize(polygon); ++i)
            fan.insert(fan.end(), {0, i - 1, i});
        submit(polygon, fan);
    }
}

void Painter::submit(std::span<MeshVertex> vertices, std::span<const int> triangles)
{
    // Overwrites the uvs with texels in place, so the same vertices must not be submitted twice;
    // emit() refills m_vertices and emitClipped() works on copies.
    for (MeshVertex& vertex : vertices)
        vertex.uv = m_texelOrigin + vertex.uv * m_texelScale;
    m_batch.add(vertices, triangles, m_additive);
}
