// All the SVG sources and recipes under content/art: which sprites they make, and which part an id means.
#pragma once

#include "bake/art/ArtFile.h"
#include "bake/art/SpriteJob.h"

#include <deque>

struct ArtNode {
    const ArtFile* file = nullptr;
    pugi::xml_node node;
};

class ArtLibrary {
public:
    explicit ArtLibrary(const fs::path& folder);

    std::vector<SpriteJob> sprites(const std::vector<std::string>& patterns) const;

    // The nearest element of that id: in the referring part, its file, its set and the sets above, then "shared", and
    // last the set of the sprite being drawn (a shared part may leave a choice to it). An unknown id is a Fault.
    ArtNode resolve(std::string_view id, ArtNode from, const std::string& spriteSet) const;

private:
    std::optional<ArtNode> findInSet(std::string_view id, const std::string& set, pugi::xml_node from) const;

    std::map<std::string, std::deque<ArtFile>> m_sets;
};
