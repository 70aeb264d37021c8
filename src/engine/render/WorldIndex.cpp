/*
 * Finds the drawables that overlap an area through a grid of square cells, and sorts them for
 * drawing. Adding or touching a drawable only marks its slot as stale; the next query refreshes
 * the stale slots before it looks anything up. Rectangles unfit for the grid go to one separate
 * list, which each query starts from. Slots of removed drawables are reused.
 */
#include "engine/render/WorldIndex.h"

#include "engine/render/ActiveList.h"
#include "engine/ui/UIRoot.h"

namespace {

constexpr float cellSize = 4;
constexpr float largestFiled = 48; // anything wider or taller is tested on every query instead
constexpr float furthestFiled = 1e6f;

// Infinite or NaN rectangles fail these comparisons too, so they are never cast to cell numbers.
bool suitsGrid(const Rect& bounds)
{
    const Vec2 size = bounds.size(), corner = glm::abs(bounds.min);
    return size.x <= largestFiled && size.y <= largestFiled && corner.x < furthestFiled && corner.y < furthestFiled;
}

bool sharesCells(const Rect& a, const Rect& b)
{
    const auto cellOf = [](Vec2 point) { return glm::floor(point / cellSize); };
    return suitsGrid(a) == suitsGrid(b) && cellOf(a.min) == cellOf(b.min) && cellOf(a.max) == cellOf(b.max);
}

// Asked of everything that moves, so it compares addresses and looks at no components.
bool isWidget(const Node& node, const std::vector<UIRoot*>& roots)
{
    for (const Node* above = &node; above; above = above->parent()) {
        if (std::ranges::any_of(roots, [above](const UIRoot* root) { return &root->node() == above; }))
            return true;
    }
    return false;
}

// What one query learns about the tree, so that shared ancestors are worked out once.
class TreeMemo {
public:
    const DrawState& state(const Node& node)
    {
        if (const auto known = m_states.find(&node); known != m_states.end())
            return known->second;
        return m_states[&node] = node.parent() ? state(*node.parent()).entering(node) : DrawState::of(node);
    }

    // Sibling indices from the top down: these compare in tree order.
    const std::vector<int>& route(const Node& node)
    {
        // References into an unordered_map survive later insertions, so this one stays valid
        // through the recursion. The root's route stays empty, and a parent's {1} sorts before its
        // child's {1, 2}.
        std::vector<int>& known = m_routes[&node];
        if (known.empty() && node.parent()) {
            known = route(*node.parent());
            known.push_back(node.siblingIndex());
        }
        return known;
    }

private:
    std::unordered_map<const Node*, DrawState> m_states;
    std::unordered_map<const Node*, std::vector<int>> m_routes;
};

} // namespace

void WorldIndex::add(Drawable& drawable)
{
    if (m_free.empty()) {
        m_free.push_back(int(m_entries.size()));
        m_entries.emplace_back();
    }
    drawable.m_indexSlot = m_free.back();
    m_free.pop_back();
    m_entries[drawable.m_indexSlot].drawable = &drawable;
    // A reused slot may still be waiting in m_stale from its former drawable. Then touch adds
    // nothing, and refresh meets the new drawable there.
    touch(drawable);
}

void WorldIndex::remove(Drawable& drawable)
{
    const int slot = std::exchange(drawable.m_indexSlot, -1);
    // Must precede the reuse of the slot, or its number would stay in the cells of the old bounds.
    unfile(slot);
    m_entries[slot].drawable = nullptr;
    m_free.push_back(slot);
}

void WorldIndex::touch(const Drawable& drawable)
{
    // The flag keeps a slot in the list once, however often its drawable moves between two
    // queries.
    if (!std::exchange(m_entries[drawable.m_indexSlot].stale, true))
        m_stale.push_back(drawable.m_indexSlot);
}

template <class Visit>
void WorldIndex::forEachCell(const Rect& bounds, Visit visit)
{
    if (!suitsGrid(bounds))
        return visit(m_oversized);
    const glm::ivec2 first(glm::floor(bounds.min / cellSize)), last(glm::floor(bounds.max / cellSize));
    for (int y = first.y; y <= last.y; ++y) {
        // The row fills the upper half of the key. The unsigned cast keeps a negative column from
        // spreading its sign bits over the row.
        for (int x = first.x; x <= last.x; ++x)
            visit(m_cells[int64_t(y) << 32 | uint32_t(x)]);
    }
}

void WorldIndex::unfile(int slot)
{
    if (std::exchange(m_entries[slot].filed, false))
        forEachCell(m_entries[slot].bounds, [slot](Cell& cell) { std::erase(cell, slot); });
}

void WorldIndex::refresh()
{
    // The list is swapped out first, so a touch during this loop goes into a new list for the next
    // refresh.
    for (int slot : std::exchange(m_stale, {})) {
        Entry& entry = m_entries[slot];
        entry.stale = false;
        if (!entry.drawable)
            continue;
        const Node& node = entry.drawable->node();
        const Affine& world = node.world(); // read even for a widget: it re-arms onMoved
        if (isWidget(node, ActiveList<UIRoot>::get())) {
            unfile(slot);
            continue;
        }
        Engine::guard("bounds", entry.drawable, [&] {
            const Rect bounds = world.bounds(entry.drawable->localBounds());
            // A move within the same cells, say from x = 1 to x = 3, needs no refiling. The new
            // bounds are stored only after unfile, which finds the old cells through the old ones.
            if (!entry.filed || !sharesCells(bounds, entry.bounds)) {
                unfile(slot);
                forEachCell(bounds, [slot](Cell& cell) { cell.push_back(slot); });
            }
            entry.bounds = bounds;
            entry.filed = true;
        });
    }
}

std::vector<Drawable*> WorldIndex::overlapping(const Rect& area)
{
    refresh();
    std::vector<int> slots = m_oversized;
    if (suitsGrid(area)) {
        forEachCell(area, [&](const Cell& cell) { slots.insert(slots.end(), cell.begin(), cell.end()); });
        // A drawable is filed in each cell it touches, so its slot can turn up several times.
        std::ranges::sort(slots);
        slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    } else {
        slots.resize(m_entries.size());
        std::iota(slots.begin(), slots.end(), 0);
    }
    std::vector<Drawable*> found;
    for (int slot : slots) {
        // The cells give only candidates, so the exact bounds decide. Slots of widgets and removed
        // drawables are not filed and drop out here.
        if (m_entries[slot].filed && m_entries[slot].bounds.overlaps(area))
            found.push_back(m_entries[slot].drawable);
    }
    return found;
}

std::vector<WorldIndex::Item> WorldIndex::backToFront(const Rect& area)
{
    TreeMemo tree;
    std::vector<Item> items;
    std::vector<Drawable::Piece> pieces;
    for (Drawable* drawable : overlapping(area)) {
        const DrawState& state = tree.state(drawable->node());
        const SortLayer layer = drawable->sortLayer() ? drawable->sortLayer() : state.layer;
        // Everything below a sort root takes the root's y, so its parts are not sorted apart by
        // their own heights.
        const float y = state.sortRoot ? state.sortY : drawable->node().position().y + drawable->sortOffset();
        items.push_back({drawable, state, std::nullopt, layer.rank(), state.order + drawable->order(), y});

        pieces.clear();
        Engine::guard("pieces", drawable, [&] { drawable->listPieces(area, pieces); });
        for (const Drawable::Piece& piece : pieces)
            items.push_back({drawable, state, piece.id, piece.layer.rank(), piece.order, piece.y});
    }

    std::ranges::stable_sort(items, [&](const Item& a, const Item& b) {
        // The y values are swapped between the sides, so a higher y comes first: 5 is drawn before
        // 2, which then covers it. Full ties fall back to tree order, and the stable sort keeps a
        // drawable's own item ahead of its equal pieces.
        if (std::tie(a.rank, a.order, a.y) != std::tie(b.rank, b.order, b.y))
            return std::tie(a.rank, a.order, b.y) < std::tie(b.rank, b.order, a.y);
        return tree.route(a.drawable->node()) < tree.route(b.drawable->node());
    });
    return items;
}
