// Gathers triangles in screen space and hands them to SDL, in one call for each run that shares a texture.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"

#include <SDL_render.h>

class Batch {
public:
    explicit Batch(SDL_Renderer* renderer) : m_renderer(renderer), m_textures(renderer) {}
    SDL_Renderer* renderer() const { return m_renderer; }

    void beginFrame(Vec2 screenSize, Color background);
    void endFrame();
    Vec2 screenSize() const { return m_screenSize; }

    void bind(const std::shared_ptr<TexturePage>& page, Tone tone, int halvings); // null for plain colour
    // Here a vertex's uv is in texels of the bound page.
    void add(std::span<const MeshVertex> vertices, std::span<const int> triangles, bool additive);

    int drawCalls() const { return m_drawCalls; }
    int triangles() const { return m_triangles; }
    size_t textureBytes() const { return m_textures.bytes(); }

private:
    void flush();

    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    std::shared_ptr<SDL_Texture> m_texture;
    Vec2 m_span{1}, m_screenSize{0};
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0, m_triangles = 0;
};
