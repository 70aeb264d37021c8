/*
 * Keeps a cache of traced terrain chunks and offers one piece for each terrain layer and one for
 * each plant near the view. listPieces has to run before drawPiece: it gathers the chunks under
 * the widened view and fills the lists that piece ids point into. traceAhead can trace chunks
 * beforehand on other threads, but the cache itself changes only in the calling thread, when a
 * finished batch is taken over.
 */
#include "engine/render/TileMap.h"

#include "engine/render/ActiveList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

#include "base/Parallel.h"

#include <optional>

namespace {

// How far off screen a plant's foot or a cliff's top may be and still show.
constexpr Vec2 ReachBefore{1.2f, 2.6f}, ReachAfter{1.2f, 1.4f};
// Checked only at the start of a gathering, and the cache is then emptied whole, so it can exceed
// this for a while.
constexpr size_t MostChunksKept = 600;
// Below whatever the scene puts into the same sorting layer.
constexpr int LayerOrder = -1000, FlatPlantOrder = -500;
constexpr float ArtPixel = 0.01f;
constexpr size_t ChunksWorthThreads = 12, TracingThreads = 8; // this one among them

Rect withReach(const Rect& visibleWorld)
{
    return {visibleWorld.min - ReachBefore, visibleWorld.max + ReachAfter};
}

std::vector<std::pair<glm::ivec2, TerrainChunk>> traced(const Terrain& terrain, const std::vector<glm::ivec2>& places)
{
    // A walk uncovers a row at a time; a new scene or a jump needs a screenful, which is traced on several threads.
    std::vector<std::optional<TerrainChunk>> chunks(places.size());
    // Each call writes only the slot of its own index, so the threads need no lock and the result
    // keeps the order of places.
    const auto trace = [&](size_t i) { chunks[i].emplace(terrain, places[i]); };
    inParallel(places.size(), places.size() < ChunksWorthThreads ? 1 : TracingThreads, trace);
    std::vector<std::pair<glm::ivec2, TerrainChunk>> placed;
    for (size_t i = 0; i < places.size(); ++i)
        placed.emplace_back(places[i], std::move(*chunks[i]));
    return placed;
}

void drawPlant(Painter& painter, const Plant& plant)
{
    // Runs from -1 to 1. The phase counts in whole periods, so plants with phases 0 and 0.5 move
    // in opposite directions.
    const auto wave = [&](float period) { return std::sin(toRadians(360 * (Time::now() / period + plant.phase))); };
    Vec2 position = plant.position, scale(plant.scale);
    float alpha = 1;
    switch (plant.rule->motion) {
    case PlantMotion::None: break;
    case PlantMotion::Sway: scale *= 1.0f + Vec2(0.012f, -0.012f) * wave(3.4f); break;
    case PlantMotion::Ripple:
        position.x += 0.16f * wave(7);
        alpha = clamp01(0.55f + 0.7f * wave(4.3f));
        break;
    case PlantMotion::Twinkle:
        // Nothing shows until the wave passes 0.4, and from 0.9 on the plant is opaque, growing
        // from half to full scale meanwhile.
        alpha = clamp01(wave(2.9f) * 2 - 0.8f);
        scale *= 0.5f + alpha / 2;
        break;
    }
    if (alpha > 0)
        painter.stamp(*plant.sprite, position, scale, Color::white(alpha));
}

} // namespace

void TileMap::declare(Fields& fields)
{
    Drawable::declare(fields);
    fields.add("terrain", m_file);
}

const Terrain& TileMap::terrain()
{
    return *sharedTerrain();
}

std::shared_ptr<const Terrain> TileMap::sharedTerrain()
{
    if (!m_terrain)
        m_terrain = std::make_shared<const Terrain>(m_file);
    return m_terrain;
}

void TileMap::onEnabled()
{
    Drawable::onEnabled();
    ActiveList<TileMap>::get().push_back(this);
}

void TileMap::onDisabled()
{
    Drawable::onDisabled();
    std::erase(ActiveList<TileMap>::get(), this);
}

// The lowest and the highest of the chunks that the area overlaps; none if it misses the terrain.
std::optional<std::pair<glm::ivec2, glm::ivec2>> TileMap::chunksOver(const Rect& area)
{
    if (!area.overlaps(terrain().bounds()))
        return std::nullopt;
    const auto chunkAt = [&](Vec2 point) {
        // Floor puts a cell just below zero into chunk -1, where a bare cast would give chunk 0.
        // The range is not clipped to the terrain.
        return glm::ivec2(glm::floor(terrain().toCells(point) / float(TerrainChunk::cells)));
    };
    return std::pair(chunkAt(area.min), chunkAt(area.max));
}

// Those of them not yet traced.
std::vector<glm::ivec2> TileMap::missingChunks(const Rect& area)
{
    std::vector<glm::ivec2> missing;
    if (const auto over = chunksOver(area)) {
        const auto [low, high] = *over;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                if (!m_chunks.contains({x, y}))
                    missing.emplace_back(x, y);
            }
        }
    }
    return missing;
}

void TileMap::traceAhead(const Rect& visibleWorld)
{
    takeTracedAhead(false);
    if (m_ahead.valid() || !m_terrain)
        return; // one screenful at a time, and only once the scene has read the terrain
    std::vector<glm::ivec2> missing = missingChunks(withReach(visibleWorld));
    if (missing.size() >= ChunksWorthThreads) {
        // The task holds its own share of the terrain and touches no member, so this object stays
        // usable meanwhile. The future's destructor waits for the task to end.
        m_ahead = std::async(std::launch::async,
                             [terrain = m_terrain, missing = std::move(missing)] { return traced(*terrain, missing); });
    }
}

void TileMap::takeTracedAhead(bool wait)
{
    using namespace std::chrono_literals;
    if (!m_ahead.valid() || (!wait && m_ahead.wait_for(0s) != std::future_status::ready))
        return;
    // get() leaves the future invalid, which lets traceAhead start another batch, and rethrows
    // whatever the tracing threw.
    for (auto& [place, chunk] : m_ahead.get())
        m_chunks.emplace(std::pair(place.x, place.y), std::move(chunk));
}

void TileMap::gatherChunks(const Rect& area)
{
    // Clearing comes before the batch is taken over, or its fresh chunks would be lost at once. It
    // also invalidates the pointers in m_nearChunks, which are rebuilt below; later insertions
    // into the map leave them valid.
    if (m_chunks.size() > MostChunksKept)
        m_chunks.clear();
    takeTracedAhead(true);
    m_nearChunks.clear();
    for (auto& [place, chunk] : traced(terrain(), missingChunks(area)))
        m_chunks.emplace(std::pair(place.x, place.y), std::move(chunk));
    if (const auto over = chunksOver(area)) {
        const auto [low, high] = *over;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x)
                m_nearChunks.push_back(&m_chunks.at({x, y}));
        }
    }
}

void TileMap::listPieces(const Rect& visibleWorld, std::vector<Piece>& pieces)
{
    const Rect area = withReach(visibleWorld);
    gatherChunks(area);
    m_nearPlants.clear();
    if (m_nearChunks.empty())
        return;

    int id = 0;
    for (const TerrainLayer& layer : terrain().layers()) {
        pieces.push_back({layer.sortLayer, LayerOrder + id, 0, id});
        ++id;
    }
    for (const TerrainChunk* chunk : m_nearChunks) {
        for (const Plant& plant : chunk->plants()) {
            // Skipped before an id is taken, so ids and m_nearPlants stay in step: with 3 layers,
            // id 3 is m_nearPlants[0].
            if (!area.contains(plant.position))
                continue;
            const SortLayer layer = plant.rule->sortLayer;
            // A plant with a sorting layer of its own gets a fixed order, such as -497 for rank 3:
            // above the first terrain layers and below order 0. One without is sorted by its y.
            pieces.push_back({layer, layer ? FlatPlantOrder + plant.rule->rank : 0, plant.position.y, id++});
            m_nearPlants.push_back(&plant);
        }
    }
}

void TileMap::drawPiece(Painter& painter, int id)
{
    const size_t layerCount = terrain().layers().size();
    if (size_t(id) < layerCount)
        drawLayer(painter, id);
    else
        drawPlant(painter, *m_nearPlants[id - layerCount]);
}

void TileMap::drawLayer(Painter& painter, size_t index)
{
    // Coat by coat, not chunk by chunk: rims and faces reach into the neighbouring chunks.
    for (const TerrainCoat& coat : terrain().layers()[index].coats) {
        if (coat.kind != TerrainCoat::Kind::Sheet) {
            for (const TerrainChunk* chunk : m_nearChunks)
                chunk->paint(painter, index, coat);
        } else if (coat.tile) {
            const Rect screen = painter.visibleRect();
            // Subtracting the view's corner, in art pixels, holds the pattern still in the world
            // while the camera moves: a corner at x = 2 contributes -200.
            painter.tiled(coat.tile, screen, ArtPixel, coat.drift * Time::now() - screen.min / ArtPixel, coat.color);
        } else {
            painter.fill(painter.visibleRect(), coat.color);
        }
    }
}
