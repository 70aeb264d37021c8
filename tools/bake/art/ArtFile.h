// One parsed SVG source: its sprites' symbols, and every element that a reference can name.
#pragma once

#include "bake/Files.h"
#include "base/Fault.h"

#include <pugixml.hpp>

#include <map>

class ArtFile {
public:
    ArtFile(const fs::path& path, std::string set);

    const fs::path& path() const { return m_path; }
    const std::string& set() const { return m_set; }
    pugi::xml_node root() const { return m_document.document_element(); }
    // The text of its <style> elements.
    const std::string& style() const { return m_style; }

    // A part or a sprite's symbol; empty if the file has none of that id.
    pugi::xml_node part(std::string_view id) const;
    // An element inside the same part or symbol as `from`.
    pugi::xml_node local(std::string_view id, pugi::xml_node from) const;

    int lineOf(pugi::xml_node node) const { return lineAt(node.offset_debug()); }
    ContentError error(pugi::xml_node node, const std::string& what) const;

private:
    int lineAt(ptrdiff_t offset) const;
    void index(pugi::xml_node node, pugi::xml_node owner, bool shared);

    fs::path m_path;
    std::string m_set;
    std::vector<ptrdiff_t> m_lineEnds;
    pugi::xml_document m_document;
    std::string m_style;
    std::map<std::string_view, pugi::xml_node> m_parts;
    std::map<std::pair<pugi::xml_node, std::string_view>, pugi::xml_node> m_locals;
};

inline bool isElement(pugi::xml_node node, std::string_view name)
{
    return node.name() == name;
}
