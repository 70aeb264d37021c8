#include "engine/physics/AreaCollider.h"

#include "engine/scene/Fields.h"

namespace {

constexpr float bandHeight = 0.5f;

// The direction from the nearest point of an edge to a point; zero if the point is on it.
Vec2 awayFrom(const Convex& edge, Vec2 point)
{
    return normalized(edge.gapTo(Convex::circle(point, 0)));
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
        const Edge edge{outline[i], outline[(i + 1) % outline.size()]};
        if (edge.a != edge.b)
            edges.push_back(edge);
    }
}

void AreaCollider::setOutlines(const std::vector<Outline>& outlines)
{
    m_pending = {};
    m_edges.clear();
    for (const Outline& outline : outlines)
        addOutline(m_edges, outline);
    reshape();
}

void AreaCollider::setOutlinesLater(std::shared_future<std::vector<Outline>> outlines)
{
    m_edges.clear();
    m_pending = std::move(outlines);
    reshape();
}

void AreaCollider::setCells(int columns, int rows, float cellSize, Vec2 origin,
                            const std::function<bool(int, int)>& isFilled)
{
    m_pending = {};
    const auto filled = [&](int x, int y) { return x >= 0 && y >= 0 && x < columns && y < rows && isFilled(x, y); };
    const auto corner = [&](int x, int y) { return origin + Vec2(x, y) * cellSize; };
    m_edges.clear();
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

// A map layer has tens of thousands of edges, so its lists are sized before they are filled.
void AreaCollider::takeTraced()
{
    if (!m_pending.valid())
        return;
    const std::shared_future<std::vector<Outline>> traced = std::exchange(m_pending, {});
    size_t corners = m_edges.size();
    for (const Outline& outline : traced.get())
        corners += outline.size();
    m_edges.reserve(corners);
    for (const Outline& outline : traced.get())
        addOutline(m_edges, outline);
}

Rect AreaCollider::place(const Affine& toWorld)
{
    takeTraced();
    std::vector<Edge> edges = m_edges;
    addOutline(edges, m_outline);
    m_bands.clear();
    if (edges.empty())
        return {toWorld.origin, toWorld.origin};

    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Edge& edge : edges) {
        edge = {toWorld.point(edge.a), toWorld.point(edge.b)};
        if (edge.a.y > edge.b.y)
            std::swap(edge.a, edge.b);
        bounds = {glm::min(bounds.min, glm::min(edge.a, edge.b)), glm::max(bounds.max, glm::max(edge.a, edge.b))};
    }
    m_bottom = bounds.min.y;
    m_bands.resize(size_t(bounds.size().y / bandHeight) + 1);
    fillBands(edges);
    return bounds;
}

void AreaCollider::fillBands(const std::vector<Edge>& edges)
{
    std::vector<size_t> sizes(m_bands.size());
    for (const Edge& edge : edges) {
        for (int band = bandAt(edge.a.y); band <= bandAt(edge.b.y); ++band)
            ++sizes[size_t(band)];
    }
    for (size_t band = 0; band < m_bands.size(); ++band)
        m_bands[band].reserve(sizes[band]);
    for (const Edge& edge : edges) {
        for (int band = bandAt(edge.a.y); band <= bandAt(edge.b.y); ++band)
            m_bands[size_t(band)].push_back(edge);
    }
}

int AreaCollider::bandAt(float y) const
{
    return int(std::clamp((y - m_bottom) / bandHeight, 0.0f, float(m_bands.size() - 1)));
}

bool AreaCollider::contains(Vec2 point) const
{
    if (m_bands.empty())
        return false;
    bool inside = false;
    for (const auto& [low, high] : m_bands[size_t(bandAt(point.y))]) {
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
            if (rect.overlaps({glm::min(edge.a, edge.b), glm::max(edge.a, edge.b)}))
                visit(Convex::segment(edge.a, edge.b));
        }
    }
}

bool AreaCollider::overlaps(const Convex& shape) const
{
    if (contains(shape.centre()))
        return true;
    bool touching = false;
    forEdgesIn(shape.bounds(), [&](const Convex& edge) { touching = touching || shape.touches(edge); });
    return touching;
}

Push AreaCollider::pushOut(const Convex& shape) const
{
    const Vec2 centre = shape.centre();
    const bool buried = contains(centre);
    Push best;
    forEdgesIn(shape.bounds(), [&](const Convex& edge) {
        if (!shape.touches(edge))
            return;
        if (buried) {
            // Out by the nearest edge. Far from any there is no push, and the body can walk out.
            const Push push = shape.pushAlong(-awayFrom(edge, centre), edge);
            if (best.depth == 0 || push.depth < best.depth)
                best = push;
            return;
        }
        // An edge that runs through the shape must send it back to its own side, even if another way is shorter.
        const bool crosses = glm::length(shape.gapTo(edge)) < shape.radius / 100;
        const Push push = crosses ? shape.pushAlong(awayFrom(edge, centre), edge) : shape.pushOutOf(edge);
        if (push.depth > best.depth)
            best = push;
    });
    return best;
}
