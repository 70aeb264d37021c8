// Turns one symbol into a plain SVG document that holds only the parts it uses, with all parameters filled in.
// A part is copied once for each different way in which it is filled.
#pragma once

#include "bake/art/ArtLibrary.h"
#include "bake/art/Parameters.h"

class SpriteComposer {
public:
    // `rowPlace` is the "file:line" of the recipe row that the values come from, if any.
    SpriteComposer(const ArtLibrary& library, ArtNode symbol, const Parameters& row, const std::string& rowPlace);

    std::string name() const;
    SpriteJob compose();

private:
    // These return SVG text.
    std::string element(ArtNode source, std::string_view tag, const Parameters& values);
    std::string attributes(ArtNode source, std::string_view tag, const Parameters& values);
    std::string children(ArtNode source, const Parameters& values);
    std::string withUrls(const Parameters::Filled& value, ArtNode from, const Parameters& values);
    // Copies the part into the document's <defs> and returns its id there.
    std::string include(std::string_view id, ArtNode from, const Parameters& values);

    std::string setting(const char* name) const;
    void readLayout(SpriteJob& job) const;
    ContentError error(ArtNode at, const Fault& fault) const;

    const ArtLibrary& m_library;
    ArtNode m_symbol;
    const Parameters& m_row;
    const std::string& m_rowPlace;

    std::unordered_map<std::string, size_t> m_copies;
    std::string m_defs;
    std::vector<const ArtFile*> m_filesUsed;
    int m_depth = 0;
};
