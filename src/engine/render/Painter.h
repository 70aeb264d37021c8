// What a Drawable draws with. It takes shapes in the drawable's own space, colours and clips them, and gathers them
// into as few draw calls as their textures allow.
#pragma once

#include "engine/render/DrawState.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRef.h"

#include <span>

class Batch;
class Drawable;
struct TexturePage;

struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0}; // across the sprite: (0, 0) is its bottom left, (1, 1) its top right
    Color color;
};

class Painter {
public:
    Painter(Batch& batch, const Affine& view, Color tint);
    void begin(const Drawable& drawable, const DrawState& state);

    Rect visibleRect() const;                           // the screen, in the present space
    float pixelScale() const;                           // screen pixels to a unit of the present space
    void useWorldSpace();                               // for the rest of this drawable
    void ignoreOwnColor() { m_tint = m_inheritedTint; } // for a drawable that applies its colour itself

    // Wherever a sprite is none, the shape is filled with the plain colour.
    void sprite(const SpriteRef& sprite, const Rect& rect, Color color = {}); // min > max on an axis flips it
    void sprite(const SpriteRef& sprite, const Affine& place, const Rect& rect, Color color = {});
    void stamp(const SpriteRef& sprite, Vec2 position, Vec2 scale = Vec2(1), Color color = {}); // as a Sprite would
    void part(const SpriteRef& sprite, const Rect& rect, const Rect& uv, Color color = {});
    // `unit` is the size of an art pixel in the present space.
    void sliced(const SpriteRef& sprite, const Rect& rect, float unit, Color color = {});
    void tiled(const SpriteRef& sprite, const Rect& rect, float unit, Vec2 offset = Vec2(0), Color color = {});
    void mesh(const SpriteRef& sprite, std::span<const MeshVertex> vertices, std::span<const int> triangles);
    void fill(const Rect& rect, Color color = {}, float radius = 0);
    void line(std::span<const Vec2> points, float width, Color color = {}); // with soft edges
    // `texels` is measured from the page's top left.
    void glyph(const std::shared_ptr<TexturePage>& page, const Rect& rect, const Rect& texels, Color color);

    // Narrows the clip, for the rest of this drawable, to a convex outline.
    void clipTo(std::span<const Vec2> corners);

private:
    void bind(const SpriteRef& sprite, float pixelsPerArtPixel);
    void quad(const Affine& place, const Rect& rect, const Rect& uv, Color color);
    void emit(std::span<const MeshVertex> vertices, std::span<const int> triangles);
    void emitClipped(std::span<const int> triangles);
    void submit(std::span<MeshVertex> vertices, std::span<const int> triangles);
    bool findCuts();

    Batch& m_batch;
    Affine m_view, m_nudgedView, m_toScreen;
    Color m_viewTint, m_inheritedTint, m_tint;
    Tone m_tone = Tone::Normal;
    bool m_additive = false, m_grey = false;
    std::vector<HalfPlane> m_clip; // in screen space

    // Of the bound picture: the part that has texels, and where a uv lies on its page.
    Rect m_trim;
    Vec2 m_texelOrigin{0}, m_texelScale{0};

    // Scratch space for the shape in hand. A cut is a plane that passes through it, in screen space or in uv.
    std::vector<MeshVertex> m_vertices;
    std::vector<std::pair<HalfPlane, Vec2 MeshVertex::*>> m_cuts;
};
