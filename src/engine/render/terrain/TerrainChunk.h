// A small square of a terrain, traced once and ready to draw. A tile's picture covers exactly one.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/terrain/Terrain.h"

class TerrainChunk {
public:
    static constexpr int cells = 4;

    TerrainChunk(const Terrain& terrain, glm::ivec2 place);

    void paint(Painter& painter, size_t layer, const TerrainCoat& coat) const;
    const std::vector<Plant>& plants() const { return m_plants; }

private:
    using Corner = Coverage::Corner;
    using Edge = std::array<Corner, 2>;
    // One layer's part of the chunk, in the world.
    struct Part {
        std::vector<Corner> corners;
        std::vector<int> triangles;
        std::vector<Edge> edges;

        void add(const Coverage::Patch& patch);
    };

    static Part trace(const Terrain& terrain, const TerrainLayer& layer, glm::ivec2 first);
    void paintFill(Painter& painter, const Part& part, const TerrainCoat& coat) const;
    void paintFace(Painter& painter, const Part& part, const TerrainCoat& coat) const;
    static void paintRim(Painter& painter, const Part& part, const TerrainCoat& coat);
    Vec2 tileUv(Vec2 point) const { return glm::clamp((point - m_rect.min) / m_rect.size(), 0.0f, 1.0f); }

    Rect m_rect;
    std::vector<Part> m_parts;
    std::vector<Plant> m_plants;
};
