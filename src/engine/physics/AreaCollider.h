// One collider for a region of any size and shape, such as a map layer. It is filled, so it has no seams inside,
// and bodies slide smoothly along its edge.  <AreaCollider outline="0 0, 4 0, 2 3"/>, or fed by code.
#pragma once

#include "engine/physics/Collider.h"

#include <future>

class AreaCollider : public Collider {
public:
    using Outline = std::vector<Vec2>; // closed by itself; either winding

    // In the node's space. A point is inside when an odd number of outlines surround it, so one within another is a
    // hole.
    void setOutlines(const std::vector<Outline>& outlines);
    // The same, from work that may still be running: it is waited for when the shape is first needed.
    void setOutlinesLater(std::shared_future<std::vector<Outline>> outlines);
    // Square cells; `origin` is the lower left corner of cell (0, 0), and rows count upwards.
    void setCells(int columns, int rows, float cellSize, Vec2 origin, const std::function<bool(int, int)>& isFilled);

    void declare(Fields& fields) override;

private:
    struct Edge {
        Vec2 a, b;
    };

    Rect place(const Affine& toWorld) override;
    bool overlaps(const Convex& shape) const override;
    Push pushOut(const Convex& shape) const override;

    static void addOutline(std::vector<Edge>& edges, const Outline& outline);
    void takeTraced();
    void fillBands(const std::vector<Edge>& edges); // the edges in the world, into bands of the right number
    int bandAt(float y) const;
    bool contains(Vec2 point) const;
    template <class Visit>
    void forEdgesIn(const Rect& rect, Visit visit) const;

    Outline m_outline; // the scene's
    std::shared_future<std::vector<Outline>> m_pending;
    std::vector<Edge> m_edges;
    // The edges in the world, by the horizontal bands that they cross.
    std::vector<std::vector<Edge>> m_bands;
    float m_bottom = 0;
};
