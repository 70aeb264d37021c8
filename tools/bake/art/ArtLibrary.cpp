/*
 * Loads the SVG files of a folder tree, grouped into sets by folder, and turns their symbols into
 * sprite jobs. Symbols and recipe rows first become a flat list of orders, which are then composed
 * in parallel. While composing, references are looked up through `resolve`, which widens its
 * search from the referring element to whole sets. The loaded files are not changed after
 * construction, so the parallel pieces can read them together.
 */
#include "bake/art/ArtLibrary.h"

#include "bake/Parallel.h"
#include "bake/art/SpriteComposer.h"
#include "base/Text.h"

namespace {

struct RecipeRow {
    Parameters values;
    std::string place; // "file:line"
};

// A symbol, with the row that it is to be drawn for.
struct Order {
    ArtNode symbol;
    RecipeRow row;
};

// The first line that is neither blank nor a comment gives the headings; each later one becomes a
// row whose values are stored under those headings.
std::vector<RecipeRow> readRecipe(const fs::path& path)
{
    const std::string file = files::display(path);
    std::vector<RecipeRow> rows;
    Strings header;
    int lineNumber = 0;
    for (const std::string& line : text::split(files::read(path), '\n')) {
        ++lineNumber;
        if (text::trim(line).empty() || line.starts_with('#'))
            continue;
        Strings cells = text::split(line, '\t');
        for (std::string& cell : cells)
            cell = std::string(text::trim(cell));
        // Trailing empty cells go before the count is checked, so stray tabs at the end of a line
        // are no error.
        while (cells.back().empty())
            cells.pop_back();
        if (header.empty()) {
            if (cells[0] != "id")
                throw ContentError(file, lineNumber, "the first column must be \"id\"");
            header = cells;
            continue;
        }
        if (cells.size() > header.size())
            throw ContentError(file, lineNumber,
                               fmt::format("{} cells under {} headings", cells.size(), header.size()));
        if (cells[0].empty())
            throw ContentError(file, lineNumber, "the row has no id");
        // A short row is filled up with empty values: under id, a and b, a row of two cells sets b
        // to an empty string.
        cells.resize(header.size());
        RecipeRow& row = rows.emplace_back(RecipeRow{{}, fmt::format("{}:{}", file, lineNumber)});
        for (size_t i = 0; i < header.size(); ++i)
            row.values.set(header[i], cells[i]);
    }
    return rows;
}

// Plain symbols come first, then each recipe row by row.
void addOrders(const std::deque<ArtFile>& set, std::vector<Order>& orders)
{
    // Grouping by table reads each one once and keeps a row's symbols together: symbols A and B
    // with rows 1 and 2 give A1, B1, A2, B2.
    std::map<fs::path, std::vector<ArtNode>> recipes;
    for (const ArtFile& file : set) {
        for (pugi::xml_node symbol : file.root().children("symbol")) {
            const std::string recipe = symbol.attribute("data-recipe").value();
            if (recipe.empty()) {
                orders.push_back({{&file, symbol}});
                continue;
            }
            const fs::path table = file.path().parent_path() / (recipe + ".tsv");
            if (!fs::exists(table))
                throw file.error(symbol, fmt::format("unknown recipe \"{}\"", recipe));
            recipes[table].push_back({&file, symbol});
        }
    }
    for (const auto& [table, symbols] : recipes)
        for (const RecipeRow& row : readRecipe(table))
            for (const ArtNode& symbol : symbols)
                orders.push_back({symbol, row});
}

// Goes one folder up: "a/b" gives "a", and "a" gives an empty string, which ends the search in
// `resolve`.
std::string parentSet(const std::string& set)
{
    return fs::path(set).parent_path().string();
}

} // namespace

ArtLibrary::ArtLibrary(const fs::path& folder)
{
    for (const fs::path& path : files::list(folder, ".svg")) {
        const std::string set = path.lexically_relative(folder).parent_path().generic_string();
        if (set.empty())
            throw ContentError(files::display(path), 1, "art belongs in the folder of a set");
        // A deque does not move its elements when it grows at the end, so pointers to the files,
        // as kept in ArtNode, stay valid.
        m_sets[set].emplace_back(path, set);
    }
}

std::vector<SpriteJob> ArtLibrary::sprites(const std::vector<std::string>& patterns) const
{
    std::vector<Order> orders;
    for (const auto& [name, set] : m_sets)
        addOrders(set, orders);

    // Each piece writes its own slot, so no lock is needed and the result keeps the order of
    // `orders`, whichever piece ends first.
    std::vector<SpriteJob> jobs(orders.size());
    inParallel(orders.size(), [&](size_t i) {
        SpriteComposer composer(*this, orders[i].symbol, orders[i].row.values, orders[i].row.place);
        // The name is worked out first, so that sprites that match no pattern are not composed.
        const std::string name = composer.name();
        if (std::ranges::any_of(patterns, [&](const std::string& pattern) { return text::matches(name, pattern); }))
            jobs[i] = composer.compose();
    });
    std::erase_if(jobs, [](const SpriteJob& job) { return job.name.empty(); });
    return jobs;
}

ArtNode ArtLibrary::resolve(std::string_view id, ArtNode from, const std::string& spriteSet) const
{
    if (const pugi::xml_node local = from.file->local(id, from.node))
        return {from.file, local};
    const pugi::xml_node own = from.file->part(id);
    // A sprite's symbol, a child of the root, is not taken yet: a real part of the same id in the
    // set goes before it.
    if (own && own.parent() != from.file->root())
        return {from.file, own};
    // For a file in "a/b" this tries "a/b", "a", "shared", and then the sprite's set and its
    // parents.
    for (const std::string& start : {from.file->set(), std::string("shared"), spriteSet})
        for (std::string set = start; !set.empty(); set = parentSet(set))
            if (const auto found = findInSet(id, set, from.node))
                return *found;
    fail("unknown part \"{}\"", id);
}

std::optional<ArtNode> ArtLibrary::findInSet(std::string_view id, const std::string& set, pugi::xml_node from) const
{
    const auto files = m_sets.find(set);
    if (files == m_sets.end())
        return std::nullopt;
    std::optional<ArtNode> part;
    std::optional<ArtNode> sprite;
    for (const ArtFile& file : files->second) {
        const pugi::xml_node node = file.part(id);
        if (!node)
            continue;
        if (node.parent() == file.root()) {
            // A symbol that contains the reference is passed over, so that a sprite named after a
            // part can refer to that part and not to itself.
            if (!node.find_node([&](pugi::xml_node inner) { return inner == from; }))
                sprite = {&file, node};
            continue;
        }
        // Two files of one set may not both define a part, as nothing would decide between them.
        // For symbols the last one found stands.
        if (part)
            fail("part \"{}\" is in both {} and {}", id, files::display(part->file->path()),
                 files::display(file.path()));
        part = {&file, node};
    }
    return part ? part : sprite;
}
