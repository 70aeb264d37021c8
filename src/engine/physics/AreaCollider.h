// One collider for a region of any size and shape, such as a map layer. It is filled, so it has no seams inside,
// and bodies slide smoothly along its edge.  <AreaCollider outline="0 0, 4 0, 2 3"/>, or fed by code.
#pragma once

#include "engine/physics/Collider.h"

#include <functional>
#include <future>
#include <optional>

class AreaCollider : public Collider {
public:
    using Outline = std::vector<Vec2>; // closed by itself; either winding

    // In the node's space. A point is inside when an odd number of outlines surround it, so one within another is a
    // hole.
    void setOutlines(const std::vector<Outline>& outlines);
    // The same, traced on another thread, which also places them for where the node stands now; the shape is waited
    // for when it is first needed.
    void setOutlinesLater(std::function<std::vector<Outline>()> trace);
    // Square cells; `origin` is the lower left corner of cell (0, 0), and rows count upwards.
    void setCells(int columns, int rows, float cellSize, Vec2 origin, const std::function<bool(int, int)>& isFilled);

    void declare(Fields& fields) override;

private:
    struct Edge {
        Vec2 a, b;
    };
    struct Placed {
        std::vector<std::vector<Edge>> bands;
        float bottom = 0;
        Rect bounds;
    };
    // What the other thread made: the edges, and them placed for the transform and outline that it was given.
    struct Traced {
        std::vector<Edge> edges;
        Affine toWorld;
        Outline outline;
        Placed placed;
    };

    Rect place(const Affine& toWorld) override;
    bool overlaps(const Convex& shape) const override;
    Push pushOut(const Convex& shape) const override;

    static void addOutline(std::vector<Edge>& edges, const Outline& outline);
    static std::vector<Edge> edgesOf(const std::vector<Outline>& outlines);
    static Placed placeEdges(const std::vector<Edge>& edges, const Outline& outline, const Affine& toWorld);
    static void fillBands(Placed& shape, const std::vector<Edge>& edges); // the edges in the world
    static int bandAt(float y, float bottom, size_t bands);
    int bandAt(float y) const { return bandAt(y, m_bottom, m_bands.size()); }
    std::optional<Placed> takeTraced(const Affine& toWorld);
    bool contains(Vec2 point) const;
    template <class Visit>
    void forEdgesIn(const Rect& rect, Visit visit) const;

    Outline m_outline; // the scene's
    std::future<Traced> m_pending;
    std::vector<Edge> m_edges;
    // The edges in the world, by the horizontal bands that they cross.
    std::vector<std::vector<Edge>> m_bands;
    float m_bottom = 0;
};
