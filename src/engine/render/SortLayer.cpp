/*
 * Maps layer names to their positions in a fixed table, and back.
 */
#include "engine/render/SortLayer.h"

#include "base/Fault.h"

namespace {

// The position is the rank, so moving a name changes the drawing order.
constexpr std::string_view layers[] = {"Back",          "Stage/Sea",   "Stage/Ground",  "Stage/BackObjects",
                                       "Stage/Objects", "Stage/Front", "Stage/Effects", "Stage/Weather",
                                       "Aqua/Back",     "Aqua/Middle", "Aqua/Front",    "Overlay"};
constexpr int defaultRank = 4;
static_assert(layers[defaultRank] == "Stage/Objects");

} // namespace

// An unknown name gives the table's size, 12, which faults below.
SortLayer::SortLayer(std::string_view name) : m_index(int(std::ranges::find(layers, name) - layers))
{
    if (m_index == std::ssize(layers))
        fail("there is no sorting layer \"{}\"", name);
}

// An unset layer gives the default's name, not an empty one.
std::string_view SortLayer::name() const
{
    return layers[rank()];
}

int SortLayer::rank() const
{
    return *this ? m_index : defaultRank;
}

void parseField(std::string_view text, SortLayer& value)
{
    value = text.empty() ? SortLayer() : SortLayer(text);
}
