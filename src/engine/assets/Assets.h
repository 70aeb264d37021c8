// The baked content: the folder "assets" beside the executable. Names are relative to it ("tables/fishData.tsv").
#pragma once

#include "base/Text.h"
#include "engine/scene/Engine.h"

class Assets : public System {
public:
    Assets();
    static Assets& get() { return Engine::system<Assets>(); }
    static std::filesystem::path programFolder();

    // Files in this folder are found before the game's own. Tests lay their fixtures over the content this way.
    void overlay(std::filesystem::path folder);

    bool exists(std::string_view name) const;
    std::filesystem::path path(std::string_view name) const; // a fault if there is no such file
    std::string read(std::string_view name) const;
    // Every file below the folder that ends in `extension`, by full name, sorted.
    Strings list(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::filesystem::path> m_roots;
};
