/*
 * Draws a picture whole, tiled or bent by a looping deformation. The motion is computed from the
 * clock and a stored phase, so drawing changes no state and needs no update per frame. A deformed
 * picture becomes a strip of triangles whose vertices are displaced along a sine, and the bounds
 * can be widened by a margin that covers the largest displacement.
 */
#include "engine/render/Artwork.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace {

constexpr int strips = 12;
constexpr float turn = 2 * std::numbers::pi_v<float>;

// Where the point `uv` of the picture is pushed, as a multiple of the amount, at `cycle` turns of the loop.
Vec2 displacement(Deform deform, Vec2 uv, float cycle, float aspect)
{
    switch (deform) {
    case Deform::Wave:
        // The weight grows from 0.15 at the left edge to 1 at the right. The aspect turns a share
        // of the height into a share of the width, and the limit of 2 is what withDeformMargin
        // counts on.
        return {0, (0.15f + 0.85f * uv.x * uv.x) * std::sin(turn * (cycle - 0.8f * uv.x)) * std::min(aspect, 2.0f)};
    case Deform::Sway: return {uv.y * uv.y * std::sin(turn * (cycle - 0.3f * uv.y)) * std::min(1 / aspect, 2.0f), 0};
    case Deform::Pulse:
        // Sideways the middle stays put and the edges move most; vertically the top edge is fixed
        // and the bottom moves in full.
        return {(uv.x * 2 - 1) * std::sin(turn * (cycle + 0.4f * uv.y)), (uv.y - 1) * std::sin(turn * cycle)};
    case Deform::None: break;
    }
    return Vec2(0);
}

} // namespace

void Artwork::setSprite(SpriteRef sprite)
{
    m_sprite = std::move(sprite);
    boundsChanged();
}

void Artwork::setFlipX(bool flip)
{
    m_flipX = flip;
    boundsChanged();
}

void Artwork::setFlipY(bool flip)
{
    m_flipY = flip;
    boundsChanged();
}

void Artwork::setDeform(Deform deform, float amount, float speed)
{
    m_deform = deform;
    m_deformAmount = amount;
    setDeformSpeed(speed);
    boundsChanged();
}

void Artwork::setDeformSpeed(float speed)
{
    // Shifts the phase so that phase plus time times speed keeps its place in the loop. At time
    // 2.5, going from speed 1 to 2 turns phase 0 into 0.5: the cycle was 2.5 and is now 5.5, the
    // same point of the sine.
    m_deformPhase = glm::fract(m_deformPhase + Time::now() * (m_deformSpeed - speed));
    m_deformSpeed = speed;
}

void Artwork::declare(Fields& fields)
{
    Drawable::declare(fields);
    fields.add("sprite", m_sprite);
    fields.add("flipX", m_flipX);
    fields.add("flipY", m_flipY);
    fields.add("deform", m_deform);
    fields.add("deformAmount", m_deformAmount);
    fields.add("deformSpeed", m_deformSpeed);
    fields.add("tileSpeed", m_tileSpeed);
}

void Artwork::onCreated()
{
    // Neighbours move out of step, without a draw from the game's random source.
    m_deformPhase = glm::fract(glm::dot(node().localPosition(), Vec2(0.731f, 0.377f)));
}

Rect Artwork::flipped(Rect rect) const
{
    // Swapped edges give the rectangle a negative size, so positions computed from min plus size
    // run backwards and mirror the picture.
    if (m_flipX)
        std::swap(rect.min.x, rect.max.x);
    if (m_flipY)
        std::swap(rect.min.y, rect.max.y);
    return rect;
}

Rect Artwork::withDeformMargin(const Rect& rect) const
{
    // No displacement exceeds 2 times the amount, so an amount of 0.05 adds a tenth of the size on
    // each side.
    const Vec2 margin = rect.size() * (m_deform == Deform::None ? 0 : 2 * std::abs(m_deformAmount));
    return {rect.min - margin, rect.max + margin};
}

void Artwork::drawWhole(Painter& painter, const Rect& rect) const
{
    const Rect area = flipped(rect);
    // An empty sprite also leaves here, before its size is used for the aspect.
    if (m_deform == Deform::None || !m_sprite)
        return painter.sprite(m_sprite, area);

    const float cycle = m_deformPhase + Time::now() * m_deformSpeed;
    const float aspect = m_sprite.size().x / m_sprite.size().y;
    std::array<MeshVertex, (strips + 1) * 2> vertices;
    for (int i = 0; i < std::ssize(vertices); ++i) {
        const int strip = i / 2;
        const float along = float(strip) / strips, across = float(i % 2);
        // The cuts run along the axis on which the bend varies: x for Wave, y for the others.
        // Across it the displacement is constant or linear, so two vertices are enough.
        const Vec2 uv = m_deform == Deform::Wave ? Vec2(along, across) : Vec2(across, along);
        vertices[i] = {area.min + area.size() * (uv + m_deformAmount * displacement(m_deform, uv, cycle, aspect)), uv};
    }
    std::array<int, strips * 6> triangles;
    // Triangle n takes vertices n, n + 1 and n + 2, so neighbours share an edge: 12 strips make 24
    // triangles from 26 vertices.
    for (int i = 0; i < std::ssize(triangles); ++i)
        triangles[i] = i / 3 + i % 3;
    painter.mesh(m_sprite, vertices, triangles);
}

void Artwork::drawTiled(Painter& painter, const Rect& rect, float unit) const
{
    // The scroll follows from the clock alone; flips and deformation play no part in tiling.
    painter.tiled(m_sprite, rect, unit, m_tileOffset + m_tileSpeed * Time::now());
}
