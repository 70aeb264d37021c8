/*
 * Traces each shaped layer of a block of 4 by 4 cells into triangles and outline edges in world
 * units, once, when the chunk is built. paint() then turns the stored part into vertices for one
 * coat at a time. Parts are found by the layer's index in terrain.layers(), so the two lists must
 * keep the same order. Time enters only through the surge of a rim, which is worked out anew at
 * each painting.
 */
#include "engine/render/terrain/TerrainChunk.h"

#include "engine/scene/Time.h"

namespace {

constexpr int SamplesPerCell = 4;
constexpr float Feather = 0.015f;  // about a pixel: the only smoothing that the edges get
constexpr float FaceShade = 0.14f; // how much darker a face is when turned away from the light on the left

// Between -1 and 1; crests run slowly along the shore.
float swell(Vec2 point)
{
    const float time = Time::now();
    // The weights add up to 1, which keeps the sum within its range. It depends on the place in
    // the world and not on the chunk, so rims of neighbouring chunks meet where they share a
    // point.
    return 0.7f * std::sin(time * 1.3f + point.x * 0.5f + point.y * 0.4f)
        + 0.3f * std::sin(time * 0.8f - point.x * 2.1f + point.y * 1.7f);
}

// Joins the last two runs of `length` vertices with quads.
void stitch(const std::vector<MeshVertex>& vertices, int length, std::vector<int>& triangles)
{
    // Needs at least two runs. With eight vertices and length 4 the second run starts at 4, and
    // the first quad is 0, 1, 5, 4.
    const int second = int(vertices.size()) - length;
    for (int i = second; i < second + length - 1; ++i)
        triangles.insert(triangles.end(), {i - length, i - length + 1, i + 1, i - length, i + 1, i});
}

} // namespace

// `place` counts chunks, not cells: place (1, 0) starts at cell (4, 0).
TerrainChunk::TerrainChunk(const Terrain& terrain, glm::ivec2 place)
    : m_rect{terrain.toWorld(place * cells), terrain.toWorld((place + 1) * cells)}
    , m_plants(terrain.plants(place * cells, glm::ivec2(cells)))
{
    // Layers without a grid or coats get an empty part, which keeps the indexes in step. trace()
    // also needs at least one coat to take the greatest softness from.
    for (const TerrainLayer& layer : terrain.layers())
        m_parts.push_back(layer.grid && !layer.coats.empty() ? trace(terrain, layer, place * cells) : Part{});
}

void TerrainChunk::Part::add(const Coverage::Patch& patch)
{
    // A fan round the patch's first corner: five corners give the triangles 0 1 2, 0 2 3 and 0 3
    // 4, counted from `base`.
    const int base = int(corners.size());
    for (int i = 0; i < patch.count; ++i) {
        const Corner &corner = patch.corners[i], &next = patch.corners[(i + 1) % patch.count];
        corners.push_back(corner);
        if (i >= 2)
            triangles.insert(triangles.end(), {base, base + i - 1, base + i});
        // A side belongs to the outline when both its ends are crossings. The others are seams
        // inside the shape or at the border of the chunk, and get no rim or face.
        if (corner.crossing >= 0 && next.crossing >= 0)
            edges.push_back({corner, next});
    }
}

TerrainChunk::Part TerrainChunk::trace(const Terrain& terrain, const TerrainLayer& layer, glm::ivec2 first)
{
    const Coverage coverage(*layer.grid, layer.shape, first, glm::ivec2(cells), SamplesPerCell);
    // The widest fade of all coats. Where each corner lies deeper than this, every fill has its
    // full strength, so squares can be merged without a change in shade.
    const float soft = std::ranges::max(layer.coats, {}, &TerrainCoat::soft).soft;
    const auto isSolid = [&](const Coverage::Patch& patch) {
        return patch.count == 4
            && std::all_of(&patch.corners[0], &patch.corners[4], [&](const Corner& it) { return it.depth > soft; });
    };

    Part part;
    const auto add = [&](Coverage::Patch patch) {
        for (Corner& corner : patch.corners)
            corner.position = terrain.toWorld(corner.position);
        part.add(patch);
    };
    const glm::ivec2 last = coverage.squares() - 1;
    // The whole chunk is deep inside the shape: one quad from its four outermost corners will do.
    if (coverage.leastDepth() > soft) {
        add({{coverage.patch(0, 0).corners[0], coverage.patch(last.x, 0).corners[1],
              coverage.patch(last.x, last.y).corners[2], coverage.patch(0, last.y).corners[3]},
             4});
        return part;
    }
    for (int row = 0; row <= last.y; ++row) {
        for (int column = 0; column <= last.x; ++column) {
            Coverage::Patch patch = coverage.patch(column, row);
            // A run of wholly covered squares is one quad.
            while (isSolid(patch) && column < last.x && isSolid(coverage.patch(column + 1, row))) {
                // Stretches the quad to the right by taking over the next square's right-hand
                // corners. Advancing `column` here keeps the outer loop from adding that square
                // again: solid squares 2, 3 and 4 become one quad, and the loop goes on at 5.
                const Coverage::Patch next = coverage.patch(++column, row);
                patch.corners[1] = next.corners[1];
                patch.corners[2] = next.corners[2];
            }
            add(patch);
        }
    }
    return part;
}

// Nothing is drawn for a sheet, nor for a part that has no triangles or edges to offer.
void TerrainChunk::paint(Painter& painter, size_t layer, const TerrainCoat& coat) const
{
    const Part& part = m_parts[layer];
    if (coat.kind == TerrainCoat::Kind::Fill && !part.triangles.empty())
        paintFill(painter, part, coat);
    else if (coat.kind == TerrainCoat::Kind::Face && !part.edges.empty())
        paintFace(painter, part, coat);
    else if (coat.kind == TerrainCoat::Kind::Rim && !part.edges.empty())
        paintRim(painter, part, coat);
}

void TerrainChunk::paintFill(Painter& painter, const Part& part, const TerrainCoat& coat) const
{
    std::vector<MeshVertex> vertices;
    vertices.reserve(part.corners.size());
    for (const Corner& corner : part.corners) {
        // With soft = 0.2, a corner at depth 0.05 gets a quarter of the strength. Zero means no
        // fade and must not be divided by.
        const float strength = coat.soft > 0 ? clamp01(corner.depth / coat.soft) : 1;
        vertices.push_back({corner.position, tileUv(corner.position), coat.color * Color::white(strength)});
    }
    painter.mesh(coat.tile, vertices, part.triangles);
}

void TerrainChunk::paintFace(Painter& painter, const Part& part, const TerrainCoat& coat) const
{
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    for (const Edge& edge : part.edges) {
        // Patches run counterclockwise, with the covered side on the left, so an edge that runs
        // towards larger x has the open side to its south. The others would hang their face behind
        // the shape.
        const bool facesSouth = edge[1].position.x >= edge[0].position.x;
        if (!facesSouth)
            continue;
        for (const Corner& end : edge) {
            const Vec2 top = end.position + end.outward * coat.to;
            // An outward direction of -1 in x gives 1, straight south 0.93, and +1 gives 0.86.
            const float light = 1 - FaceShade * (end.outward.x + 1) / 2;
            const Color color = coat.color * Color{light, light, light};
            const float u = tileUv(end.position).x;
            vertices.push_back({top, {u, 1}, color});
            vertices.push_back({top - Vec2(0, coat.height), {u, 0}, color});
        }
        stitch(vertices, 2, triangles);
    }
    // All edges may face north, which leaves nothing to draw.
    if (!triangles.empty())
        painter.mesh(coat.tile, vertices, triangles);
}

void TerrainChunk::paintRim(Painter& painter, const Part& part, const TerrainCoat& coat)
{
    // The same colour without opacity, so that the blend changes only how much shows through.
    const Color clear = coat.color.withAlpha(0);
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    for (const Edge& edge : part.edges) {
        for (const Corner& end : edge) {
            // With to = 0.3 and surge = 0.1 the outer side moves between 0.2 and 0.4.
            const float outer = coat.to + (coat.surge > 0 ? coat.surge * swell(end.position) : 0);
            const auto add = [&](float distance, Color color) {
                vertices.push_back({end.position + end.outward * distance - Vec2(0, coat.height), {}, color});
            };
            // Four vertices from the inside outwards, clear, full, full, clear, make three strips
            // for each edge: a feather, the band itself and the outer fade.
            add(coat.from - Feather, clear);
            add(coat.from, coat.color);
            add(outer, coat.color);
            add(outer + coat.fade, clear);
        }
        stitch(vertices, 4, triangles);
    }
    painter.mesh({}, vertices, triangles);
}
