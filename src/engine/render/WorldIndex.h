// A grid of the active drawables in the world, so that only what is on screen costs time. Moves are only noted until
// somebody asks, which a game that runs without drawing never does.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Engine.h"

#include <unordered_map>

class WorldIndex : public System {
public:
    struct Item {
        Drawable* drawable = nullptr;
        DrawState state;
        std::optional<int> piece;
        int rank = 0, order = 0;
        float y = 0;
    };

    static WorldIndex& get() { return Engine::system<WorldIndex>(); }

    void add(Drawable& drawable);
    void remove(Drawable& drawable);
    void touch(const Drawable& drawable);

    std::vector<Item> backToFront(const Rect& area);

private:
    struct Entry {
        Drawable* drawable = nullptr;
        Rect bounds;
        bool stale = false, filed = false;
    };
    using Cell = std::vector<int>;

    template <class Visit>
    void forEachCell(const Rect& bounds, Visit visit);
    void unfile(int slot);
    void refresh();
    std::vector<Drawable*> overlapping(const Rect& area);

    std::vector<Entry> m_entries;
    std::vector<int> m_free, m_stale;
    std::unordered_map<int64_t, Cell> m_cells;
    Cell m_oversized;
};
