/*
 * Collects a frame's triangles into runs that share a texture, and hands each run to SDL as one
 * draw call. Calls go in the order beginFrame, then bind and add as often as needed, then
 * endFrame, which draws the runs and empties them. Geometry may join an earlier run only where
 * nothing drawn since could lie beneath it, which a coarse grid over the screen keeps track of.
 */
#include "engine/render/Batch.h"

#include <cmath>

namespace {

constexpr glm::ivec2 grid{64, 112};

SDL_Color toBytes(Color color)
{
    // Clamped before rounding, so values above 1 cannot wrap round in a byte; 0.5 becomes 128.
    const auto byte = [](float value) { return uint8_t(std::lround(clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

void Batch::beginFrame(Vec2 screenSize, Color background)
{
    m_screenSize = screenSize;
    m_runCount = 0;
    m_triangles = 0;
    // Zero means that a cell puts no limit on which run may be joined.
    m_topRuns.assign(grid.x * grid.y, 0);
    const SDL_Color clear = toBytes(background);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(m_renderer);
}

void Batch::endFrame()
{
    m_textures.finishFrame();
    // Only the runs in use this frame; the vector can be longer, as emptied runs stay behind to
    // have their memory used again.
    for (Run& run : std::span(m_runs).first(m_runCount)) {
        SDL_RenderGeometry(m_renderer, run.texture.get(), run.vertices.data(), int(run.vertices.size()),
                           run.indices.data(), int(run.indices.size()));
        m_triangles += int(run.indices.size() / 3);
        // The run holds on to its texture until its triangles have been handed over, then lets go.
        run.texture = nullptr;
        run.vertices.clear();
        run.indices.clear();
    }
    m_texture = nullptr;
    m_textures.endFrame();
}

void Batch::bind(const std::shared_ptr<TexturePage>& page, Tone tone, int halvings)
{
    // Without a page, shapes are drawn with this empty texture.
    static const TextureCache::Texture plain;
    const TextureCache::Texture& texture = page ? m_textures.get(page, tone, halvings) : plain;
    m_texture = texture.handle;
    m_span = texture.span;
    m_uvOffset = Vec2(texture.corner()) / float(SheetSpace::side);
}

void Batch::add(std::span<const MeshVertex> vertices, std::span<const int> triangles, bool additive)
{
    // Starts inside out, so the first vertex sets both corners.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const MeshVertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    if (triangles.empty() || !bounds.overlaps({Vec2(0), m_screenSize}))
        return;

    Run& run = runFor(bounds);
    // Indices arrive counted from the caller's first vertex and are shifted by what the run
    // already holds.
    const int first = int(run.vertices.size());
    for (const MeshVertex& vertex : vertices) {
        Color color = vertex.color;
        // Premultiplied, light that adds is simply colour without cover, so it needs no draw call of its own.
        if (m_textures.isPremultiplied())
            color = {color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a};
        const Vec2 uv = m_uvOffset + vertex.uv / m_span;
        // Positions have y pointing up, while SDL counts down from the top edge.
        run.vertices.push_back(
            {{vertex.position.x, m_screenSize.y - vertex.position.y}, toBytes(color), {clamp01(uv.x), clamp01(uv.y)}});
    }
    for (int index : triangles)
        run.indices.push_back(first + index);
}

// Picks the run for geometry with these bounds without upsetting the paint order. Say run 0 has
// texture A and run 1 has B: an A picture over cells that B covered starts at 1, finds no A and
// opens run 2, while one elsewhere starts at 0 and joins run 0.
Batch::Run& Batch::runFor(const Rect& bounds)
{
    const auto cellAt = [&](Vec2 point) {
        // Parts beyond the screen count for the border cells; a point on the far edge would
        // otherwise give column 64, one too many.
        return glm::ivec2(glm::clamp(point / m_screenSize * Vec2(grid), Vec2(0), Vec2(grid - 1)));
    };
    const glm::ivec2 low = cellAt(bounds.min), high = cellAt(bounds.max);
    const auto cellsOf = [&](int row) {
        return std::span(m_topRuns).subspan(row * grid.x + low.x, high.x - low.x + 1);
    };

    size_t index = 0;
    // The highest run in any covered cell is the earliest that still draws on top of what is
    // there.
    for (int row = low.y; row <= high.y; ++row)
        index = std::max<size_t>(index, std::ranges::max(cellsOf(row)));
    while (index < m_runCount && m_runs[index].texture != m_texture)
        ++index;
    if (index == m_runCount) {
        // The vector grows but does not shrink, so older runs are taken up again with the capacity
        // they have.
        m_runs.resize(std::max(m_runs.size(), ++m_runCount));
        m_runs[index].texture = m_texture;
    }
    // The index is never below what the cells held, so later geometry here cannot slip under this.
    for (int row = low.y; row <= high.y; ++row)
        std::ranges::fill(cellsOf(row), uint16_t(index));
    return m_runs[index];
}
