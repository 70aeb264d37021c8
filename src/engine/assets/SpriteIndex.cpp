/*
 * Reads the baked index into a map of sprites and a list of pages, then builds a flat hash table
 * over the map for lookups. The table holds views and pointers into the map's nodes, so the map
 * must not lose entries once fillSlots() has run.
 */
#include "engine/assets/SpriteIndex.h"

#include "base/Fault.h"
#include "base/Number.h"
#include "base/Text.h"

// The index is tab-separated, and a sprite belongs to the page above it:
//   page    file  width height
//   sprite  name  x y width height  size(2) pivot(2) trimOffset(2) trimSize(2)  slice(4)  tiled
namespace {

constexpr size_t PageFields = 4;
constexpr size_t SpriteFields = 19;

SpriteInfo readSprite(const Strings& fields, int page)
{
    const auto whole = [&](size_t i) { return number::toInt(fields[i]); };
    const auto real = [&](size_t i) { return number::toFloat(fields[i]); };
    const auto pair = [&](size_t i) { return glm::vec2(real(i), real(i + 1)); };
    // Follows the member order of SpriteInfo. Fields 0 and 1 are the row's kind and name, so x is
    // field 2, and pair(6) takes fields 6 and 7.
    return {page,     whole(2), whole(3), whole(4), whole(5), pair(6),  pair(8),
            pair(10), pair(12), real(14), real(15), real(16), real(17), whole(18) != 0};
}

} // namespace

SpriteIndex::SpriteIndex(const std::filesystem::path& assetFolder)
{
    const std::filesystem::path file = assetFolder / "sprites.tsv";
    const auto content = text::readFile(file);
    if (!content)
        throw ContentError(file.string(), 1, "cannot be read: the content has not been baked");

    int lineNumber = 0;
    try {
        for (const std::string& line : text::split(*content, '\n')) {
            ++lineNumber;
            const Strings fields = text::split(line, '\t');
            // A sprite gets the index of the last page read. A row with the wrong number of
            // fields, or a sprite before the first page, falls through to fail().
            if (fields[0] == "page" && fields.size() == PageFields)
                m_pages.push_back({assetFolder / fields[1], number::toInt(fields[2]), number::toInt(fields[3])});
            else if (fields[0] == "sprite" && fields.size() == SpriteFields && !m_pages.empty())
                m_sprites.emplace(fields[1], readSprite(fields, static_cast<int>(m_pages.size()) - 1));
            else if (!line.empty())
                fail("neither a page nor a sprite");
        }
    } catch (const Fault& fault) {
        throw ContentError(file.string(), lineNumber, fault.what());
    }
    fillSlots();
}

void SpriteIndex::fillSlots()
{
    // At least twice the count, so 100 sprites get 256 slots. The free slots make every probe end,
    // and the power of two lets a mask do the work of a modulo.
    size_t size = 16;
    while (size < 2 * m_sprites.size())
        size *= 2;
    m_slots.resize(size);
    size_t number = 0;
    for (const auto& [name, info] : m_sprites) {
        size_t at = NameHash{}(name) & (size - 1);
        while (m_slots[at].info)
            at = (at + 1) & (size - 1);
        m_slots[at] = {name, &info, number++};
    }
}

const SpriteInfo* SpriteIndex::find(std::string_view name) const
{
    return lookUp(name).info;
}

SpriteIndex::Found SpriteIndex::lookUp(std::string_view name) const
{
    // An index made by default has no slots, so there is nothing to mask or probe.
    if (m_slots.empty())
        return {};
    const size_t mask = m_slots.size() - 1;
    // Slots are never freed, so reaching a free one proves that the name is absent.
    for (size_t at = NameHash{}(name)&mask; m_slots[at].info; at = (at + 1) & mask)
        if (m_slots[at].name == name)
            return {m_slots[at].info, m_slots[at].number};
    return {};
}
