// How much of each point's surroundings is covered by certain cells of a grid: 1 well inside them, 0 well outside.
// The lines along which it crosses a level are the cells' outline with its stair-steps smoothed away.
#pragma once

#include "base/LetterGrid.h"
#include "base/Math.h"

#include <array>

// Which cells count, and how their outline is rounded. Lengths are in cells.
struct CellShape {
    std::string letters;
    float blur = 1;     // about the radius of a corner; what is much narrower than twice this vanishes
    float level = 0.5f; // lower swells the shape, higher shrinks it
    float wobble = 0;   // how much a straight edge meanders; a shape and its opposite fit with opposite signs
    int drop = 0;       // this many cells south of each one count too
};

class Coverage {
public:
    using Outline = std::vector<Vec2>;

    // A corner of the covered part of one square between four samples.
    struct Corner {
        Vec2 position{0};  // in cells, from the grid's lower left
        float depth = 0;   // coverage above the level
        Vec2 outward{0};   // on the outline only
        int crossing = -1; // on the outline: a number shared with the neighbouring square's corner at this point
    };
    // Convex and anticlockwise. Two successive corners on the outline are a piece of it.
    struct Patch {
        std::array<Corner, 6> corners;
        int count = 0;
    };

    // Samples `size` cells from `first` on. Windows that touch agree exactly along their common side.
    Coverage(const LetterGrid& grid, const CellShape& shape, glm::ivec2 first, glm::ivec2 size, int samplesPerCell);

    // Both need the same window and sampling.
    void unite(const Coverage& other);
    void cut(const Coverage& other);

    glm::ivec2 squares() const { return m_squares; }
    float leastDepth() const;
    Patch patch(int column, int row) const;
    // Closed loops in cells, straying at most `tolerance` from the true line; the window's edge closes them.
    std::vector<Outline> outlines(float tolerance) const;

private:
    // One ring of samples lies outside the squares, for the slopes along their edge.
    int index(int column, int row) const { return (row + 1) * (m_squares.x + 3) + column + 1; }
    float depth(glm::ivec2 sample) const { return m_depths[index(sample.x, sample.y)]; }
    Vec2 slope(glm::ivec2 sample) const;
    Corner crossing(glm::ivec2 a, glm::ivec2 b) const;
    void meander(const CellShape& shape);
    void clearBorder();

    Vec2 m_origin;
    float m_step;
    glm::ivec2 m_squares;
    std::vector<float> m_depths;
};
