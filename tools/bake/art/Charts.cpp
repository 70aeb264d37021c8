/*
 * Builds SVG pictures of the world from its terrain grids and area files, and hands them out as
 * sprite jobs. The whole chart is made once as a string of shapes measured in cells; each job
 * wraps that same string in a root element whose view box picks its part. Nothing is loaded until
 * a wanted sprite is found. Grid and world coordinates run upwards and SVG runs downwards, so both
 * outlines and buildings are flipped on the way.
 */
#include "bake/art/Charts.h"

#include "base/Coverage.h"
#include "base/Fault.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

constexpr int SamplesPerCell = 2;
constexpr float Tolerance = 0.04f; // cells

// The sizes that the map screens assume. The mini map shows a small part of itself at a time, so it is cut into tiles,
// "map/mini-COLUMN-ROW" from the top left, and only those in view are loaded.
struct ChartSize {
    const char* name;
    Vec2 size;
    int tiles = 1; // along each side
};
// The mini map's 4 by 4 tiles are each 344 by 450.
const ChartSize Charts[] = {{"map/world", {1786, 2370}}, {"map/mini", {1376, 1800}, 4}};

pugi::xml_document load(const fs::path& file)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result)
        throw ContentError(files::display(file), 1, result.description());
    return document;
}

// An SVG document measured in cells. chart.svg supplies its patterns, and a sign for each kind of building.
class Chart {
public:
    // `m_size` is read from the terrain document, so `m_terrain` must stay declared before it:
    // members are initialized in the order of their declaration.
    explicit Chart(const fs::path& folder)
        : m_folder(folder)
        , m_terrain(load(folder / "terrain.xml"))
        , m_style(load(folder / "chart.svg"))
        , m_size(terrain().attribute("columns").as_int(), terrain().attribute("rows").as_int())
    {
    }

    // Without its root, which says what part of it to show.
    std::string content() const
    {
        std::ostringstream defs;
        m_style.document_element().child("defs").print(defs);
        // SVG paints in document order, so buildings lie on top of the layers.
        return defs.str() + layers() + buildings();
    }

    Vec2 size() const { return m_size; }

    // The part of the chart within `window`, in fractions of it from the top left.
    static std::string document(const std::string& content, Vec2 size, const Rect& window)
    {
        const Rect box{window.min * size, window.max * size};
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
            R"(fill-rule="evenodd" stroke-linejoin="round" stroke-width="0.3">{}</svg>)",
            box.min.x, box.min.y, box.size().x, box.size().y, content);
    }

private:
    pugi::xml_node terrain() const { return m_terrain.document_element(); }

    // Paints the layers in the order of the terrain file, later ones over earlier ones. A layer
    // without a "map" attribute is left out of the chart, and cannot supply the woods' clip path
    // either.
    std::string layers() const
    {
        std::map<std::string, LetterGrid> grids;
        for (const pugi::xml_node grid : terrain().children("grid")) {
            // Grid files are named relative to the folder above the world's.
            const std::string text = files::read(m_folder.parent_path() / grid.attribute("file").value());
            grids.try_emplace(grid.attribute("name").value(), text, m_size.x, m_size.y);
        }

        std::string paths;
        for (const pugi::xml_node layer : terrain().children("layer")) {
            if (!layer.attribute("map"))
                continue;
            const std::string data = shape(layer, grids);
            // Clip paths follow clip-rule and not the root's fill-rule, so clearings in the woods
            // need it set here too.
            if (std::string_view(layer.attribute("name").value()) == "woods")
                paths += fmt::format(R"(<clipPath id="wooded"><path d="{}" clip-rule="evenodd"/></clipPath>)", data);
            paths += fmt::format(R"(<path d="{}" fill="{}" stroke="{}"/>)", data, layer.attribute("map").value(),
                                 layer.attribute("mapEdge").as_string("none"));
            if (const pugi::xml_attribute trees = layer.attribute("mapWoods"))
                paths += fmt::format(R"svg(<path d="{}" fill="{}" clip-path="url(#wooded)"/>)svg", data, trees.value());
        }
        return paths;
    }

    // The layer names its grid by having an attribute of that name, whose value is the letters to
    // trace. Grids are tried in order of name and the first match decides; a layer that names none
    // covers the whole chart.
    std::string shape(pugi::xml_node layer, const std::map<std::string, LetterGrid>& grids) const
    {
        for (const auto& [name, grid] : grids) {
            const pugi::xml_attribute letters = layer.attribute(name.c_str());
            if (!letters)
                continue;
            CellShape cells{letters.value()};
            // Attributes that are missing leave the defaults of CellShape in place.
            cells.blur = layer.attribute("blur").as_float(cells.blur);
            cells.level = layer.attribute("level").as_float(cells.level);
            cells.wobble = layer.attribute("wobble").as_float(cells.wobble);
            // A wider window keeps the outline that closes a shape off the picture.
            return path(Coverage(grid, cells, {-1, -1}, m_size + 2, SamplesPerCell).outlines(Tolerance));
        }
        return fmt::format("M0,0H{}V{}H0Z", m_size.x, m_size.y);
    }

    // Joins all outlines into one path, as the even-odd rule can cut holes only within a single
    // path. Heights are flipped: on a chart of 80 rows, y 10 becomes 70.
    std::string path(const std::vector<Coverage::Outline>& outlines) const
    {
        std::string data;
        for (const Coverage::Outline& outline : outlines) {
            data += 'M';
            for (const Vec2 point : outline)
                data += fmt::format("{:.2f},{:.2f} ", point.x, m_size.y - point.y);
            data += 'Z';
        }
        return data;
    }

    // Places a sign for each object that has a position and whose element name is the id of a
    // direct child of the defs in chart.svg. Other objects are skipped.
    std::string buildings() const
    {
        const pugi::xml_node signs = m_style.document_element().child("defs");
        const float cell = terrain().attribute("cell").as_float();
        std::string uses;
        for (const fs::path& file : files::list(m_folder / "areas", ".xml")) {
            const pugi::xml_document area = load(file);
            for (const pugi::xpath_node& found : area.select_nodes("//node[@name='Objects']/*[@pos]")) {
                const pugi::xml_node thing = found.node();
                if (!signs.find_child_by_attribute("id", thing.name()))
                    continue;
                Vec2 position{0};
                std::istringstream(thing.attribute("pos").value()) >> position.x >> position.y;
                // World positions start at the middle of the map. With 100 columns, 80 rows and
                // cells of 2, the position 10, 10 lands at 55, 35. Halving as a float keeps the
                // half cell of an odd size.
                uses += fmt::format(R"(<use href="#{}" x="{:.2f}" y="{:.2f}"/>)", thing.name(),
                                    m_size.x / 2.0f + position.x / cell, m_size.y / 2.0f - position.y / cell);
            }
        }
        return uses;
    }

    fs::path m_folder;
    // Declared before `m_size`, which is computed from the terrain.
    pugi::xml_document m_terrain, m_style;
    glm::ivec2 m_size;
};

} // namespace

std::vector<SpriteJob> chartSprites(const fs::path& worldFolder, const std::vector<std::string>& patterns)
{
    const fs::path source = worldFolder / "terrain.xml";
    if (!fs::exists(source))
        return {};
    std::vector<SpriteJob> jobs;
    // Filled at the first name that matches, so a bake that wants no map does not trace one.
    std::optional<Chart> chart;
    std::string content;
    for (const ChartSize& kind : Charts) {
        const Vec2 tileSize = kind.size / float(kind.tiles);
        for (int tile = 0; tile < kind.tiles * kind.tiles; ++tile) {
            // Row by row: of 4 by 4 tiles, number 6 is column 2, row 1, and is named
            // "map/mini-2-1".
            const int column = tile % kind.tiles, row = tile / kind.tiles;
            const std::string name =
                kind.tiles == 1 ? std::string(kind.name) : fmt::format("{}-{}-{}", kind.name, column, row);
            if (std::ranges::none_of(patterns,
                                     [&](const std::string& pattern) { return text::matches(name, pattern); }))
                continue;
            if (!chart) {
                chart.emplace(worldFolder);
                content = chart->content();
            }
            const Vec2 corner = Vec2(column, row) / float(kind.tiles);
            jobs.push_back({.name = name,
                            .set = "map",
                            .file = files::display(source),
                            .svg = Chart::document(content, chart->size(), {corner, corner + 1.0f / float(kind.tiles)}),
                            .size = tileSize,
                            .pivot = tileSize / 2.0f,
                            .scale = 1});
        }
    }
    return jobs;
}
