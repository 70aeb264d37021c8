/*
 * Reads a terrain's markup into its grids, layers, scatters and crowns. The elements are taken in
 * the order of the file, and a grid must stand before the layers and scatters that use it, because
 * readFilter() recognises a grid's attribute by looking the name up among those already read. Once
 * all is read, a second pass checks the letters of each grid against the rules.
 */
#include "engine/render/terrain/Terrain.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Markup.h"
#include "engine/scene/Fields.h"

namespace {

// Turns a fault in the text into one that is reported against the element it came from.
template <class T>
void parse(const Markup& element, std::string_view text, T& value)
{
    try {
        parseField(text, value);
    } catch (const Fault& fault) {
        element.reject(fault.what());
    }
}

// Leaves the value as it is when the attribute is absent.
template <class T>
void read(const Markup& element, std::string_view attribute, T& value)
{
    if (const std::string* text = element.find(attribute))
        parse(element, *text, value);
}

TerrainCoat readCoat(const Markup& element)
{
    using enum TerrainCoat::Kind;
    // A coat starts as a fill, which is why that branch sets no kind.
    TerrainCoat coat;
    if (element.name == "fill") {
        element.allowOnly({"color", "tile", "soft"});
    } else if (element.name == "rim") {
        element.allowOnly({"color", "from", "to", "fade", "height", "surge"});
        coat.kind = Rim;
    } else if (element.name == "face") {
        element.allowOnly({"color", "tile", "to", "height"});
        coat.kind = Face;
    } else if (element.name == "sheet") {
        element.allowOnly({"color", "tile", "drift"});
        coat.kind = Sheet;
    } else {
        element.reject("a layer is made of fill, rim, face and sheet");
    }
    // Read alike for all kinds: the lists above have settled what each may carry, and what is
    // absent keeps its default.
    read(element, "color", coat.color);
    read(element, "tile", coat.tile);
    read(element, "soft", coat.soft);
    read(element, "from", coat.from);
    read(element, "to", coat.to);
    read(element, "fade", coat.fade);
    read(element, "height", coat.height);
    read(element, "surge", coat.surge);
    read(element, "drift", coat.drift);
    return coat;
}

// Gathers the letters from the element and everything nested in it, so those that only a pick
// names count as well. Repeated letters do not matter to the search.
std::string lettersNamedIn(const Markup& rule, const std::string& grid)
{
    std::string letters(rule.get(grid, ""));
    for (const Markup& inner : rule.children)
        letters += lettersNamedIn(inner, grid);
    return letters;
}

// A letter that no rule names is a slip of the finger, which would otherwise be a silent hole in the ground.
void checkLetters(const Markup& terrain, const Markup& grid)
{
    // Rows are split at the line feed alone, so a file with Windows line ends leaves a carriage
    // return on each, which has to pass.
    const std::string known = " \r" + lettersNamedIn(terrain, grid.require("name"));
    const std::string& file = grid.require("file");
    int line = 0;
    for (const std::string& row : text::split(Assets::get().read(file), '\n')) {
        ++line;
        // Lines and columns are reported from 1. If only a and b are known, the row "aaxb" fails
        // at index 2, reported as column 3.
        if (const size_t column = row.find_first_not_of(known); column != row.npos)
            throw ContentError(file, line, fmt::format("no rule names the letter in column {}", column + 1));
    }
}

} // namespace

Terrain::Terrain(const std::string& asset)
{
    const Markup root = Markup::load(asset);
    root.allowOnly({"columns", "rows", "cell"});
    // The size comes first, since readGrid() hands it to each grid.
    parse(root, root.require("columns"), m_size.x);
    parse(root, root.require("rows"), m_size.y);
    parse(root, root.require("cell"), m_cell);
    for (const Markup& element : root.children) {
        if (element.name == "grid")
            readGrid(element);
        else if (element.name == "layer")
            readLayer(element);
        else if (element.name == "scatter")
            readScatter(element);
        else if (element.name == "crown")
            readCrown(element);
        else
            element.reject("a terrain is made of grid, layer, scatter and crown");
    }
    // Has to wait for the first pass to end: a grid's letters are named by rules that stand after
    // it.
    for (const Markup& element : root.children) {
        if (element.name == "grid")
            checkLetters(root, element);
    }
}

void Terrain::readGrid(const Markup& element)
{
    element.allowOnly({"name", "file"});
    try {
        // Layers and filters keep pointers to these grids. Map entries stay where they are when
        // others are added, so the pointers hold as long as the terrain, which cannot be copied.
        m_grids.try_emplace(element.require("name"), Assets::get().read(element.require("file")), m_size.x, m_size.y);
    } catch (const Fault& fault) {
        element.reject(fault.what());
    }
}

CellFilter Terrain::readFilter(const Markup& element, std::initializer_list<std::string_view> otherAttributes) const
{
    CellFilter filter;
    for (const auto& [name, letters] : element.attributes) {
        // An attribute with the name of a grid becomes a test on that grid; several of them must
        // all pass. Any other name has to be in the caller's list, so a misspelt attribute or a
        // grid that is read too late is rejected rather than ignored.
        if (const auto grid = m_grids.find(name); grid != m_grids.end())
            filter.tests.emplace_back(&grid->second, letters);
        else if (!contains(otherAttributes, name))
            element.reject(fmt::format("\"{}\" is neither a grid nor an attribute of <{}>", name, element.name));
    }
    return filter;
}

void Terrain::readLayer(const Markup& element)
{
    // The "map" attributes are for the baker.
    const CellFilter filter =
        readFilter(element, {"name", "blur", "level", "wobble", "drop", "sortLayer", "map", "mapEdge", "mapWoods"});
    // TerrainLayer has room for a single grid and its letters.
    if (filter.tests.size() > 1)
        element.reject("a layer follows one grid");

    TerrainLayer& layer = m_layers.emplace_back();
    layer.name = element.require("name");
    // Without a test the grid stays null, which means that the layer lies everywhere. It then has
    // no shape, and shapedLayer() refuses it.
    if (!filter.tests.empty())
        std::tie(layer.grid, layer.shape.letters) = filter.tests.front();
    read(element, "blur", layer.shape.blur);
    read(element, "level", layer.shape.level);
    read(element, "wobble", layer.shape.wobble);
    read(element, "drop", layer.shape.drop);
    // Unlike a scatter, a layer must lie somewhere, so an absent attribute falls back to the
    // ground.
    parse(element, element.get("sortLayer", "Stage/Ground"), layer.sortLayer);
    for (const Markup& coat : element.children)
        layer.coats.push_back(readCoat(coat));
}

void Terrain::readScatter(const Markup& element)
{
    TerrainScatter& rule = m_scatters.emplace_back();
    rule.filter = readFilter(element,
                             {"every", "inset", "headroom", "edge", "chance", "jitter", "vary", "radius", "depth",
                              "hedge", "sortLayer", "motion"});
    // Counts scatters only, from 1. strew() also seeds its dice with it, so a rule put in before
    // others changes where the plants of all later ones stand.
    rule.rank = int(m_scatters.size());
    read(element, "every", rule.every);
    read(element, "inset", rule.inset);
    read(element, "headroom", rule.headroom);
    read(element, "edge", rule.edge);
    read(element, "chance", rule.chance);
    read(element, "jitter", rule.jitter);
    read(element, "vary", rule.vary);
    read(element, "radius", rule.radius);
    read(element, "depth", rule.depth);
    read(element, "hedge", rule.hedge);
    // When absent it stays empty, and the sprites stand among the characters.
    read(element, "sortLayer", rule.sortLayer);
    read(element, "motion", rule.motion);
    // suits() divides by it.
    if (rule.every < 1)
        element.reject("\"every\" counts cells, from 1");

    // The order of the picks matters, as strew() takes the first that accepts the cell. One
    // without a grid attribute accepts all, so it serves as the fallback at the end. Cells that no
    // pick accepts stay bare.
    for (const Markup& pick : element.children) {
        TerrainScatter::Choice& choice = rule.choices.emplace_back();
        choice.filter = readFilter(pick, {"sprites"});
        for (const std::string& name : text::words(pick.require("sprites")))
            parse(pick, "scenery/" + name, choice.sprites.emplace_back());
        // strew() picks an index from this list and needs at least one entry.
        if (pick.name != "pick" || choice.sprites.empty())
            pick.reject("a scatter is made of picks, each with a sprite or more");
    }
}

void Terrain::readCrown(const Markup& element)
{
    element.allowOnly({"sprites", "box", "offset"});
    Vec2 box{0}, offset{0};
    parse(element, element.require("box"), box);
    read(element, "offset", offset);
    if (box.x <= 0 || box.y <= 0)
        element.reject("a crown's box has a width and a height");
    // The key has the same prefix as the sprites in readScatter(), so that plantCrowns() finds it
    // by the sprite's name. A later crown for the same picture replaces the earlier one.
    for (const std::string& name : text::words(element.require("sprites")))
        m_crowns["scenery/" + name] = Rect::around(offset, box);
}
