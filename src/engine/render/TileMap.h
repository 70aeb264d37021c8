// Draws a terrain: its layers as curved shapes, and its plants sorted among the characters, all without nodes.
// Only what the camera sees is ever traced. It belongs on a node at the world's origin.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/terrain/TerrainChunk.h"

class TileMap : public Drawable {
public:
    const Terrain& terrain();
    std::shared_ptr<const Terrain> sharedTerrain(); // for work on other threads, which may outlive this

    Rect localBounds() const override { return everywhere; }
    void draw(Painter&) override {}
    void listPieces(const Rect& visibleWorld, std::vector<Piece>& pieces) override;
    void drawPiece(Painter& painter, int id) override;
    void declare(Fields& fields) override;

private:
    void gatherChunks(const Rect& area);
    void drawLayer(Painter& painter, size_t index);

    std::string m_file;
    std::shared_ptr<const Terrain> m_terrain;
    std::map<std::pair<int, int>, TerrainChunk> m_chunks;
    // Of the frame being drawn. A piece's id counts through the layers, then through these plants.
    std::vector<const TerrainChunk*> m_nearChunks;
    std::vector<const Plant*> m_nearPlants;
};
