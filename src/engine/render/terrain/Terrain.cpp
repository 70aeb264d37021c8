/*
 * Decides where plants stand and traces the outlines that other code takes from a terrain. Plants
 * come out of strew(), which plants() calls for a block of cells, and solidPlants() and
 * plantCrowns() for the whole map. Its dice hang on the cell and the rule alone, so a plant comes
 * out the same whichever block is asked for, and feet, joins and crowns match the picture. Layer
 * outlines are built from Coverage in cells and turned into world units at the very end.
 */
#include "engine/render/terrain/Terrain.h"

#include "base/Fault.h"

#include <map>
#include <set>

namespace {

// Colliders are traced more coarsely than the picture: nobody feels a thirtieth of a cell.
constexpr int SolidSamplesPerCell = 2;
// In cells, since outlines() uses it before the points become world units.
constexpr float SolidTolerance = 0.03f;
constexpr int FootSides = 8;

// A run of numbers in [0, 1) that depends only on the cell and the rule, and leaves the game's random source alone.
class CellDice {
public:
    // The casts to unsigned let negative cells and large products wrap round instead of
    // overflowing.
    CellDice(glm::ivec2 cell, uint32_t rule)
        : m_state(uint32_t(cell.x) * 0x9E3779B1u ^ uint32_t(cell.y) * 0x85EBCA77u ^ rule * 0xC2B2AE3Du)
    {
    }

    float roll()
    {
        uint32_t bits = m_state += 0x6D2B79F5u;
        bits = (bits ^ bits >> 16) * 0x7FEB352Du;
        bits = (bits ^ bits >> 15) * 0x846CA68Bu;
        // Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1. strew()
        // relies on that when it turns a roll into an index.
        return float((bits ^ bits >> 16) >> 8) / (1 << 24);
    }
    float spread(float reach) { return (roll() * 2 - 1) * reach; }

private:
    uint32_t m_state;
};

// Both corners belong to the block, so low == high tests one cell.
bool acceptsAll(const CellFilter& filter, glm::ivec2 low, glm::ivec2 high)
{
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) {
            if (!filter.accepts({column, row}))
                return false;
        }
    }
    return true;
}

bool suits(const TerrainScatter& rule, glm::ivec2 cell)
{
    // Every second planted row is shifted by half a step. With every = 4, row 0 plants in columns
    // 0, 4, 8, row 4 in columns 2, 6, 10, and row 8 in 0, 4, 8 again.
    const int stagger = cell.y / rule.every % 2 * (rule.every / 2);
    if (cell.y % rule.every != 0 || (cell.x + stagger) % rule.every != 0)
        return false;
    // Headroom looks towards larger y, which is north. The edge test wants a failing cell in the 3
    // by 3 block round this one, so together with an inset of 1 or more, which wants that block
    // whole, it leaves no cell.
    return acceptsAll(rule.filter, cell - rule.inset, cell + rule.inset)
        && acceptsAll(rule.filter, cell, cell + glm::ivec2(0, rule.headroom))
        && !(rule.edge && acceptsAll(rule.filter, cell - 1, cell + 1));
}

} // namespace

bool CellFilter::accepts(glm::ivec2 cell) const
{
    // Every test must pass, and a filter without tests accepts every cell.
    return std::ranges::all_of(tests,
                               [&](const auto& test) { return contains(test.second, test.first->at(cell.x, cell.y)); });
}

void Terrain::strew(const TerrainScatter& rule, glm::ivec2 first, glm::ivec2 size, std::vector<Plant>& plants) const
{
    for (int i = 0; i < size.x * size.y; ++i) {
        const glm::ivec2 cell = first + glm::ivec2(i % size.x, i / size.x);
        // A fresh set of dice for each cell keeps the result independent of the block's size and
        // start. The rolls are taken in a fixed order: chance, sprite, the two jitters, scale,
        // phase. Another order, or a roll in between, would change the plants on existing maps.
        CellDice dice(cell, uint32_t(rule.rank));
        if (!rule.filter.accepts(cell) || dice.roll() >= rule.chance || !suits(rule, cell))
            continue;
        const auto choice = std::ranges::find_if(rule.choices, [&](const auto& it) { return it.filter.accepts(cell); });
        if (choice == rule.choices.end())
            continue;
        // With three sprites, a roll of 0.7 gives 2.1 and so the last one. The list must not be
        // empty, which readScatter() sees to.
        const SpriteRef& sprite = choice->sprites[size_t(dice.roll() * choice->sprites.size())];
        // Braces evaluate from left to right, here and in the Plant below; parentheses would leave
        // the order of the rolls to the compiler.
        const Vec2 offset{dice.spread(rule.jitter), dice.spread(rule.jitter)};
        // The plant points into the rule and its choice, so it must not outlive the terrain.
        plants.push_back(
            {&rule, &sprite, toWorld(Vec2(cell) + 0.5f) + offset, 1 + dice.spread(rule.vary), dice.roll()});
    }
}

std::vector<Plant> Terrain::plants(glm::ivec2 first, glm::ivec2 size) const
{
    std::vector<Plant> plants;
    for (const TerrainScatter& rule : m_scatters)
        strew(rule, first, size, plants);
    return plants;
}

std::vector<Plant> Terrain::solidPlants() const
{
    std::vector<Plant> solid;
    for (const TerrainScatter& rule : m_scatters) {
        if (rule.radius > 0)
            strew(rule, {0, 0}, m_size, solid);
    }
    return solid;
}

Terrain::Outlines Terrain::plantFeet() const
{
    // A foot is as large as the plant is drawn, and no deeper than its base: the player walks up to what he sees.
    Outlines feet;
    for (const Plant& plant : solidPlants()) {
        const TerrainScatter& rule = *plant.rule;
        // Half the foot's width and depth. Radius 0.5, depth 0.2 and scale 1.2 give 0.6 by 0.24.
        const Vec2 reach = Vec2(rule.radius, rule.depth > 0 ? rule.depth : rule.radius) * plant.scale;
        Coverage::Outline& foot = feet.emplace_back();
        for (int side = 0; side < FootSides; ++side) {
            const float angle = toRadians(360.0f * side / FootSides);
            // The corners lie on the ellipse, so the foot stays within it. They run
            // counterclockwise, as do the quads of joins and crowns.
            foot.push_back(plant.position + Vec2(std::cos(angle), std::sin(angle)) * reach);
        }
    }
    return feet;
}

// Bushes and rocks in cells that meet only at a corner are drawn overlapping there, as one hedge, while their feet,
// which are no larger than what is drawn, leave a way between them. A thin wall along the line from one foot to the
// other closes it, within the two pictures.
Terrain::Outlines Terrain::plantJoins() const
{
    constexpr float halfWidth = 0.04f;
    std::map<std::pair<int, int>, Vec2> hedge; // by cell
    std::set<std::pair<int, int>> taken;
    for (const Plant& plant : solidPlants()) {
        // Counts the cell in which the plant stands after its jitter, which may not be the one it
        // was strewn from.
        const glm::ivec2 cell(glm::floor(toCells(plant.position)));
        // Solid plants of all rules count here, not just hedges: any of them can already stand in
        // the gap.
        taken.emplace(cell.x, cell.y);
        if (plant.rule->hedge)
            hedge.emplace(std::pair(cell.x, cell.y), plant.position);
    }
    Outlines joins;
    for (const auto& [cell, from] : hedge) {
        const auto [column, row] = cell;
        // Looking only at the row above finds each pair once, from its lower plant.
        for (const int side : {-1, 1}) {
            const auto other = hedge.find({column + side, row + 1});
            // Plants in (3, 5) and (4, 6) are joined only while (4, 5) and (3, 6) are both free.
            if (other == hedge.end() || taken.contains({column + side, row}) || taken.contains({column, row + 1}))
                continue;
            // The two stand in different cells, so their distance is not zero and can be
            // normalized.
            const Vec2 to = other->second, along = glm::normalize(to - from),
                       across = Vec2(-along.y, along.x) * halfWidth;
            joins.push_back({from - across, to - across, to + across, from + across});
        }
    }
    return joins;
}

Terrain::Outlines Terrain::plantCrowns() const
{
    Outlines crowns;
    if (m_crowns.empty())
        return crowns;
    for (const TerrainScatter& rule : m_scatters) {
        // Passing over flat rules and those without a crowned picture saves strewing them across
        // the whole map.
        const bool crowned =
            !rule.sortLayer && std::ranges::any_of(rule.choices, [&](const TerrainScatter::Choice& choice) {
                return std::ranges::any_of(choice.sprites,
                                           [&](const SpriteRef& it) { return m_crowns.contains(it.name()); });
            });
        if (!crowned)
            continue;
        // Strewn afresh rather than taken from solidPlants(), as a plant with a crown need not
        // have a solid foot.
        std::vector<Plant> plants;
        strew(rule, {0, 0}, m_size, plants);
        for (const Plant& plant : plants) {
            if (const auto crown = m_crowns.find(plant.sprite->name()); crown != m_crowns.end()) {
                const Rect box{plant.position + crown->second.min * plant.scale,
                               plant.position + crown->second.max * plant.scale};
                crowns.push_back({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
            }
        }
    }
    return crowns;
}

const TerrainLayer& Terrain::shapedLayer(const std::string& name) const
{
    // A layer that lies everywhere has no grid and so no outline to trace; asking for one is a
    // fault, just like an unknown name.
    const auto layer = std::ranges::find(m_layers, name, &TerrainLayer::name);
    if (layer == m_layers.end() || !layer->grid)
        fail("the terrain has no shaped layer \"{}\"", name);
    return *layer;
}

void Terrain::requireShaped(const Strings& add, const Strings& cut) const
{
    // An empty `add` fails here just as it does in outlines().
    shapedLayer(add.at(0));
    for (const std::string& name : add)
        shapedLayer(name);
    for (const std::string& name : cut)
        shapedLayer(name);
}

Coverage Terrain::wholeCoverage(const std::string& layerName) const
{
    const TerrainLayer& layer = shapedLayer(layerName);
    return {*layer.grid, layer.shape, {0, 0}, m_size, SolidSamplesPerCell};
}

Terrain::Outlines Terrain::outlines(const Strings& add, const Strings& cut) const
{
    // All additions come before the first cut, so a cut also takes its share out of layers that
    // were added late.
    Coverage coverage = wholeCoverage(add.at(0));
    for (size_t i = 1; i < add.size(); ++i)
        coverage.unite(wholeCoverage(add[i]));
    for (const std::string& name : cut)
        coverage.cut(wholeCoverage(name));

    Outlines loops = coverage.outlines(SolidTolerance);
    for (Coverage::Outline& loop : loops) {
        for (Vec2& point : loop)
            point = toWorld(point);
    }
    return loops;
}
