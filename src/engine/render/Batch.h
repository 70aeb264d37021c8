// Gathers triangles in screen space and hands them to SDL, in one call for each run that shares a texture.
// A shape joins an earlier run of its texture if it overlaps nothing that is drawn after that run.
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

    int drawCalls() const { return int(m_runCount); }
    int triangles() const { return m_triangles; }
    size_t textureBytes() const { return m_textures.bytes(); }

private:
    struct Run {
        std::shared_ptr<SDL_Texture> texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    Run& runFor(const Rect& bounds);

    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    std::shared_ptr<SDL_Texture> m_texture;
    Vec2 m_span{1}, m_uvOffset{0}, m_screenSize{0};
    std::vector<Run> m_runs; // those past the count only keep their memory for the next frame
    size_t m_runCount = 0;
    std::vector<uint16_t> m_topRuns; // for each cell of a grid over the screen, the last run that draws there
    int m_triangles = 0;
};
