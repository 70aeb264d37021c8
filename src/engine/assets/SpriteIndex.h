// Where each baked sprite lies in the atlas pages, and how it is laid out.
// Reads the "sprites.tsv" that the baker writes; the pages themselves are loaded by whoever draws them.
#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A straight-alpha PNG.
struct AtlasPage {
    std::filesystem::path file; // ready to open
    int width = 0;
    int height = 0;
};

// All but the first five fields are in the artist's pixels, measured from the top left of the viewBox with y down.
struct SpriteInfo {
    int page = 0;
    // The texels on the page. Their outermost rows are repeated twice round them, so filtering never meets a neighbour.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    glm::vec2 size{};
    glm::vec2 pivot{};
    // The part of `size` that the texels cover. Sliced and tiled sprites are never trimmed.
    glm::vec2 trimOffset{};
    glm::vec2 trimSize{};
    float sliceLeft = 0;
    float sliceTop = 0;
    float sliceRight = 0;
    float sliceBottom = 0;
    bool tiled = false;

    bool sliced() const { return sliceLeft + sliceTop + sliceRight + sliceBottom > 0; }
};

class SpriteIndex {
public:
    // Looked up by a string_view without making a string: a scene asks for thousands of them.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using Sprites = std::unordered_map<std::string, SpriteInfo, NameHash, std::equal_to<>>;

    SpriteIndex() = default;
    // Throws ContentError if the folder has no index or a damaged one.
    explicit SpriteIndex(const std::filesystem::path& assetFolder);

    // By full name, "ui/button_blue". Null if there is none.
    const SpriteInfo* find(std::string_view name) const;
    // The same, with the sprite's number from 0 to sprites().size() - 1, for tables kept beside the index.
    struct Found {
        const SpriteInfo* info = nullptr;
        size_t number = 0;
    };
    Found lookUp(std::string_view name) const;
    const Sprites& sprites() const { return m_sprites; }
    const std::vector<AtlasPage>& pages() const { return m_pages; }

private:
    // A scene looks up thousands of names while other work keeps the index out of the cache, so a lookup reads
    // one slot of a flat table and the name's letters, rather than following the map's buckets and nodes.
    struct Slot {
        std::string_view name;
        const SpriteInfo* info = nullptr; // null for a free slot
        size_t number = 0;
    };
    void fillSlots();

    Sprites m_sprites;
    std::vector<Slot> m_slots; // a power of two, at most half full
    std::vector<AtlasPage> m_pages;
};
