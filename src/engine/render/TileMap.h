// Draws a terrain: its layers as curved shapes, and its plants sorted among the characters, all without nodes.
// Only what the camera sees is ever traced. It belongs on a node at the world's origin.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/terrain/TerrainChunk.h"

#include <future>

class TileMap : public Drawable {
public:
    const Terrain& terrain();
    std::shared_ptr<const Terrain> sharedTerrain(); // for work on other threads, which may outlive this

    Rect localBounds() const override { return everywhere; }
    void draw(Painter&) override {}
    void listPieces(const Rect& visibleWorld, std::vector<Piece>& pieces) override;
    void drawPiece(Painter& painter, int id) override;
    void declare(Fields& fields) override;

    // A picture of a new place needs a screenful of chunks: they are traced on other threads while the steps before
    // it run, and the picture waits for them.
    void traceAhead(const Rect& visibleWorld);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    std::optional<std::pair<glm::ivec2, glm::ivec2>> chunksOver(const Rect& area);
    std::vector<glm::ivec2> missingChunks(const Rect& area);
    void takeTracedAhead(bool wait);
    void gatherChunks(const Rect& area);
    void drawLayer(Painter& painter, size_t index);

    std::string m_file;
    std::shared_ptr<const Terrain> m_terrain;
    std::map<std::pair<int, int>, TerrainChunk> m_chunks;
    // Of the frame being drawn. A piece's id counts through the layers, then through these plants.
    std::vector<const TerrainChunk*> m_nearChunks;
    std::vector<const Plant*> m_nearPlants;
    std::future<std::vector<std::pair<glm::ivec2, TerrainChunk>>> m_ahead; // for the next picture
};
