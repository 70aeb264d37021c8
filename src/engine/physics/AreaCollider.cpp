/*
 * Holds a region as a loose set of edges and answers whether a shape touches it and how to push
 * the shape out. Edges come from outlines, from a grid of cells or from a trace on another thread,
 * and are kept in the node's space. place() turns them into world edges sorted into horizontal
 * bands, and the queries read only those bands. The scene's own outline is added at each placing
 * and so survives new edges.
 */
#include "engine/physics/AreaCollider.h"

#include "engine/scene/Fields.h"

#include <cstring>
#include <ranges>

namespace {

constexpr float bandHeight = 0.5f;

// The direction from the nearest point of an edge to a point; zero if the point is on it.
Vec2 awayFrom(const Convex& edge, Vec2 point)
{
    return normalized(edge.gapTo(Convex::circle(point, 0)));
}

// As the node works out its transform, but without keeping it: a node that has kept one tells its components of every
// move from then on.
Affine worldWithoutKeeping(const Node& node)
{
    const Affine local = Affine::from(node.localPosition(), node.localRotation(), node.scale());
    return node.parent() ? worldWithoutKeeping(*node.parent()) * local : local;
}

} // namespace

void AreaCollider::declare(Fields& fields)
{
    Collider::declare(fields);
    fields.add("outline", m_outline);
}

void AreaCollider::addOutline(std::vector<Edge>& edges, const Outline& outline)
{
    for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last corner to the first. An outline that repeats its first
        // corner at the end gives an edge of no length, which is dropped.
        const Edge edge{outline[i], outline[(i + 1) % outline.size()]};
        if (edge.a != edge.b)
            edges.push_back(edge);
    }
}

void AreaCollider::setOutlines(const std::vector<Outline>& outlines)
{
    // Drops an earlier trace, which would otherwise replace these edges at the next placing. If it
    // is still running this waits for it, as a future from std::async does when let go.
    m_pending = {};
    m_edges.clear();
    for (const Outline& outline : outlines)
        addOutline(m_edges, outline);
    reshape();
}

void AreaCollider::setOutlinesLater(std::function<std::vector<Outline>()> trace)
{
    m_edges.clear();
    // Worked out here, so that the thread need not read the node. It has to match what place() is
    // given to the last bit, or the placing done ahead is thrown away.
    const Affine toWorld = worldWithoutKeeping(node()) * Affine{.origin = offset()};
    // The transform and outline are captured by value, so later changes to the collider do not
    // reach the thread.
    m_pending = std::async(std::launch::async, [trace = std::move(trace), toWorld, outline = m_outline] {
        Traced traced{edgesOf(trace()), toWorld, outline, {}};
        traced.placed = placeEdges(traced.edges, outline, toWorld);
        return traced;
    });
    reshape();
}

void AreaCollider::setCells(int columns, int rows, float cellSize, Vec2 origin,
                            const std::function<bool(int, int)>& isFilled)
{
    m_pending = {};
    // Cells beyond the grid count as empty, without asking isFilled, so the region is closed along
    // the grid's border.
    const auto filled = [&](int x, int y) { return x >= 0 && y >= 0 && x < columns && y < rows && isFilled(x, y); };
    const auto corner = [&](int x, int y) { return origin + Vec2(x, y) * cellSize; };
    m_edges.clear();
    // Both loops go one past the grid, because each cell looks only left and down. With a single
    // filled cell, (0, 0) gives the left and bottom edges, (1, 0) the right one and (0, 1) the
    // top. Two filled neighbours give no edge between them.
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= columns; ++x) {
            const bool here = filled(x, y);
            if (here != filled(x - 1, y))
                m_edges.push_back({corner(x, y), corner(x, y + 1)});
            if (here != filled(x, y - 1))
                m_edges.push_back({corner(x, y), corner(x + 1, y)});
        }
    }
    reshape();
}

// A map layer has tens of thousands of edges, so the list is sized before it is filled.
std::vector<AreaCollider::Edge> AreaCollider::edgesOf(const std::vector<Outline>& outlines)
{
    size_t corners = 0;
    for (const Outline& outline : outlines)
        corners += outline.size();
    std::vector<Edge> edges;
    edges.reserve(corners);
    for (const Outline& outline : outlines)
        addOutline(edges, outline);
    return edges;
}

// The traced shape, and its placing when that was for the same transform and outline, to the last bit.
std::optional<AreaCollider::Placed> AreaCollider::takeTraced(const Affine& toWorld)
{
    if (!m_pending.valid())
        return std::nullopt;
    // Waits for the thread if need be, and leaves the future invalid, so that a trace is taken
    // only once.
    Traced traced = m_pending.get();
    m_edges = std::move(traced.edges);
    // The edges are kept even when the placing does not fit, since they are in the node's space
    // and can be placed again.
    if (std::memcmp(&traced.toWorld, &toWorld, sizeof toWorld) != 0 || traced.outline != m_outline)
        return std::nullopt;
    return std::move(traced.placed);
}

Rect AreaCollider::place(const Affine& toWorld)
{
    // Must come before m_edges is used, as it may fill it.
    std::optional<Placed> ahead = takeTraced(toWorld);
    Placed shape = ahead ? std::move(*ahead) : placeEdges(m_edges, m_outline, toWorld);
    m_bands = std::move(shape.bands);
    m_bottom = shape.bottom;
    return shape.bounds;
}

AreaCollider::Placed AreaCollider::placeEdges(const std::vector<Edge>& edges, const Outline& outline,
                                              const Affine& toWorld)
{
    std::vector<Edge> inWorld = edges;
    addOutline(inWorld, outline);
    Placed shape;
    // No bands are made, which the queries take as a region that nothing touches.
    if (inWorld.empty()) {
        shape.bounds = {toWorld.origin, toWorld.origin};
        return shape;
    }
    shape.bounds = {Vec2(INFINITY), Vec2(-INFINITY)};
    for (Edge& edge : inWorld) {
        edge = {toWorld.point(edge.a), toWorld.point(edge.b)};
        // The lower end comes first from here on; the bands and contains() rely on it.
        if (edge.a.y > edge.b.y)
            std::swap(edge.a, edge.b);
        shape.bounds = {glm::min(shape.bounds.min, glm::min(edge.a, edge.b)),
                        glm::max(shape.bounds.max, glm::max(edge.a, edge.b))};
    }
    shape.bottom = shape.bounds.min.y;
    // The extra band takes in the top: a height of 1.2 gives three bands, and a flat shape still
    // gets one.
    shape.bands.resize(size_t(shape.bounds.size().y / bandHeight) + 1);
    fillBands(shape, inWorld);
    return shape;
}

// Puts an edge into each band that it reaches, counting first so that no list has to grow. With
// the bottom at 0, an edge from 0.3 to 1.2 goes into bands 0, 1 and 2.
void AreaCollider::fillBands(Placed& shape, const std::vector<Edge>& edges)
{
    std::vector<std::vector<Edge>>& bands = shape.bands;
    const auto bandsOf = [&](const Edge& edge) {
        return std::views::iota(bandAt(edge.a.y, shape.bottom, bands.size()),
                                bandAt(edge.b.y, shape.bottom, bands.size()) + 1);
    };
    std::vector<size_t> sizes(bands.size());
    for (const Edge& edge : edges) {
        for (const int band : bandsOf(edge))
            ++sizes[size_t(band)];
    }
    for (size_t band = 0; band < bands.size(); ++band)
        bands[band].reserve(sizes[band]);
    for (const Edge& edge : edges) {
        for (const int band : bandsOf(edge))
            bands[size_t(band)].push_back(edge);
    }
}

int AreaCollider::bandAt(float y, float bottom, size_t bands)
{
    // Heights outside the region fall into the first or last band, so a query never leaves the
    // list. There must be at least one band.
    return int(std::clamp((y - bottom) / bandHeight, 0.0f, float(bands - 1)));
}

// Counts the edges to the right of the point at its height; an odd number means inside. One band
// is enough, since an edge that crosses this height is listed there. In a square from 0 to 4, the
// point (1, 2) has only the right side beyond it.
bool AreaCollider::contains(Vec2 point) const
{
    if (m_bands.empty())
        return false;
    bool inside = false;
    for (const auto& [low, high] : m_bands[size_t(bandAt(point.y))]) {
        // Leaving out the upper end counts a corner shared by two edges once. It also skips level
        // edges, which would divide by zero.
        if (point.y >= low.y && point.y < high.y)
            inside ^= point.x < low.x + (high.x - low.x) * (point.y - low.y) / (high.y - low.y);
    }
    return inside;
}

// An edge that crosses several of the rectangle's bands is visited once for each.
template <class Visit>
void AreaCollider::forEdgesIn(const Rect& rect, Visit visit) const
{
    if (m_bands.empty())
        return;
    for (int band = bandAt(rect.min.y); band <= bandAt(rect.max.y); ++band) {
        for (const Edge& edge : m_bands[size_t(band)]) {
            // The bands sort by height only, so edges far off to the side are dropped here.
            if (rect.overlaps({glm::min(edge.a, edge.b), glm::max(edge.a, edge.b)}))
                visit(Convex::segment(edge.a, edge.b));
        }
    }
}

bool AreaCollider::overlaps(const Convex& shape) const
{
    // A shape wholly inside may touch no edge at all.
    if (contains(shape.centre()))
        return true;
    bool touching = false;
    forEdgesIn(shape.bounds(), [&](const Convex& edge) { touching = touching || shape.touches(edge); });
    return touching;
}

// Gives one push, from one edge; Body::deflection asks again after each push until little overlap
// is left. A buried shape takes the shallowest push and any other the deepest. The comparisons are
// strict, so an edge met in several bands changes nothing the second time.
Push AreaCollider::pushOut(const Convex& shape) const
{
    const Vec2 centre = shape.centre();
    const bool buried = contains(centre);
    Push best;
    forEdgesIn(shape.bounds(), [&](const Convex& edge) {
        if (!shape.touches(edge))
            return;
        // From the centre towards the edge, which is the way out when the centre is inside.
        if (buried) {
            // Out by the nearest edge. Far from any there is no push, and the body can walk out.
            const Push push = shape.pushAlong(-awayFrom(edge, centre), edge);
            if (best.depth == 0 || push.depth < best.depth)
                best = push;
            return;
        }
        // An edge that runs through the shape must send it back to its own side, even if another way is shorter.
        const bool crosses = glm::length(shape.gapTo(edge)) < shape.radius / 100;
        // Here the centre is outside the region, so the direction from the edge to the centre
        // leads back out.
        const Push push = crosses ? shape.pushAlong(awayFrom(edge, centre), edge) : shape.pushOutOf(edge);
        if (push.depth > best.depth)
            best = push;
    });
    return best;
}
