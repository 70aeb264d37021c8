#include "engine/render/Batch.h"

namespace {

SDL_Color toBytes(Color color)
{
    const auto byte = [](float value) { return uint8_t(clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

void Batch::beginFrame(Vec2 screenSize, Color background)
{
    m_screenSize = screenSize;
    m_drawCalls = m_triangles = 0;
    const SDL_Color clear = toBytes(background);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(m_renderer);
}

void Batch::endFrame()
{
    flush();
    m_texture = nullptr;
    m_textures.endFrame();
}

void Batch::bind(const std::shared_ptr<TexturePage>& page, Tone tone, int halvings)
{
    static const TextureCache::Texture plain;
    const TextureCache::Texture& texture = page ? m_textures.get(page, tone, halvings) : plain;
    if (texture.handle == m_texture)
        return;
    flush();
    m_texture = texture.handle;
    m_span = texture.span;
}

void Batch::add(std::span<const MeshVertex> vertices, std::span<const int> triangles, bool additive)
{
    const int first = int(m_vertices.size());
    for (const MeshVertex& vertex : vertices) {
        Color color = vertex.color;
        // Premultiplied, light that adds is simply colour without cover, so it needs no draw call of its own.
        if (m_textures.isPremultiplied())
            color = {color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a};
        const Vec2 uv = vertex.uv / m_span;
        m_vertices.push_back(
            {{vertex.position.x, m_screenSize.y - vertex.position.y}, toBytes(color), {clamp01(uv.x), clamp01(uv.y)}});
    }
    for (int index : triangles)
        m_indices.push_back(first + index);
}

void Batch::flush()
{
    if (!m_indices.empty()) {
        SDL_RenderGeometry(m_renderer, m_texture.get(), m_vertices.data(), int(m_vertices.size()), m_indices.data(),
                           int(m_indices.size()));
        ++m_drawCalls;
        m_triangles += int(m_indices.size() / 3);
    }
    m_vertices.clear();
    m_indices.clear();
}
