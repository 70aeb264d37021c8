// A terrain file: letter grids that share one rectangle round the origin, and the rules that turn them into a picture.
// docs/world.md describes the format.
#pragma once

#include "base/Coverage.h"
#include "engine/render/SortLayer.h"
#include "engine/render/SpriteRef.h"

#include <map>

struct Markup;

// One pass over a layer's shape. Lengths are in world units.
struct TerrainCoat {
    enum class Kind { Fill, Rim, Face, Sheet };

    Kind kind = Kind::Fill;
    Color color;
    SpriteRef tile;
    float soft = 0;         // Fill: the depth of coverage over which it fades in
    float from = 0, to = 0; // Rim: its two sides, measured outwards from the outline. Face: `to` swells it
    float fade = 0.015f;    // Rim: the width over which its outer side fades away
    float height = 0;       // Face: how far it hangs down. Rim: how far down it is moved
    float surge = 0;        // Rim: how far its outer side runs in and out
    Vec2 drift{0};          // Sheet: art pixels a second
};

struct TerrainLayer {
    std::string name;
    const LetterGrid* grid = nullptr; // none: it lies everywhere
    CellShape shape;
    SortLayer sortLayer;
    std::vector<TerrainCoat> coats;
};

enum class PlantMotion { None, Sway, Ripple, Twinkle };
constexpr const char* fieldNames(PlantMotion)
{
    return "none sway ripple twinkle";
}

// The cells that have one of the given letters in each of the given grids.
struct CellFilter {
    std::vector<std::pair<const LetterGrid*, std::string>> tests;

    bool accepts(glm::ivec2 cell) const;
};

// Sprites strewn over the cells that pass a filter, the same way on every run.
struct TerrainScatter {
    struct Choice {
        CellFilter filter;
        std::vector<SpriteRef> sprites;
    };

    CellFilter filter;
    std::vector<Choice> choices; // the first that accepts the cell
    int every = 1;               // cells apart, in staggered rows
    int inset = 0;               // cells all round that must pass the filter too
    int headroom = 0;            // cells to the north that must
    bool edge = false;           // only where the filter fails on a cell nearby
    float chance = 1, jitter = 0, vary = 0;
    int rank = 0;        // its place in the file: flat sprites of later rules lie on top
    float radius = 0;    // of the solid foot, across
    float depth = 0;     // of the foot from front to back; none: its radius
    bool hedge = false;  // drawn down to the ground: two that meet at a corner of their cells are joined
    SortLayer sortLayer; // lies flat in this layer; none: stands among the characters
    PlantMotion motion = PlantMotion::None;
};

struct Plant {
    const TerrainScatter* rule = nullptr;
    const SpriteRef* sprite = nullptr;
    Vec2 position{0};
    float scale = 1, phase = 0;
};

class Terrain {
public:
    using Outlines = std::vector<Coverage::Outline>;

    explicit Terrain(const std::string& asset);
    Terrain(const Terrain&) = delete;

    Vec2 toWorld(Vec2 cells) const { return (cells - Vec2(m_size) / 2.0f) * m_cell; }
    Vec2 toCells(Vec2 point) const { return point / m_cell + Vec2(m_size) / 2.0f; }
    Rect bounds() const { return {toWorld(Vec2(0)), toWorld(Vec2(m_size))}; }
    const std::vector<TerrainLayer>& layers() const { return m_layers; }

    std::vector<Plant> plants(glm::ivec2 first, glm::ivec2 size) const;
    // In the world: all that lies in one of the layers `add` and in none of `cut`.
    Outlines outlines(const Strings& add, const Strings& cut) const;
    void requireShaped(const Strings& add, const Strings& cut) const; // the faults that outlines would raise
    Outlines plantFeet() const;  // one for each solid plant, in the order of plants()
    Outlines plantJoins() const; // what closes the way between hedge plants whose cells meet only at a corner
    // Under the crowns of standing plants: where the player would stand hidden behind the leaves, one for each plant
    // whose picture has a crown.
    Outlines plantCrowns() const;

private:
    void readGrid(const Markup& element);
    void readLayer(const Markup& element);
    void readScatter(const Markup& element);
    void readCrown(const Markup& element);
    CellFilter readFilter(const Markup& element, std::initializer_list<std::string_view> otherAttributes) const;
    const TerrainLayer& shapedLayer(const std::string& name) const;
    std::vector<Plant> solidPlants() const;
    Coverage wholeCoverage(const std::string& layerName) const;
    void strew(const TerrainScatter& rule, glm::ivec2 first, glm::ivec2 size, std::vector<Plant>& plants) const;

    glm::ivec2 m_size{0};
    float m_cell = 1;
    std::map<std::string, LetterGrid, std::less<>> m_grids;
    std::vector<TerrainLayer> m_layers;
    std::vector<TerrainScatter> m_scatters;
    std::map<std::string, Rect, std::less<>> m_crowns; // by picture, round the base at the plant's own size
};
