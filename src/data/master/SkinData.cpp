/*
 * Reads the skin table at creation and finds each skin's numbered sprites.
 */
#include "data/master/SkinData.h"

#include "data/master/TextTable.h"

namespace {

enum Column { Id, Name, SpritePrefix };

int slotsOf(const std::string& id)
{
    // Other ids get no sprites, and their prefix cell is not read.
    return id.starts_with("Body") ? 15 : id.starts_with("Rod") ? 17 : 0;
}

} // namespace

void SkinData::onCreated()
{
    const TextTable table = TextTable::load("skinData");
    for (const TextTable::Row& row : table.body()) {
        const auto skin = Shared<SkinParam>::make({row.text(Id), row.text(Name)});
        // Slots count from 0, so a body's names end in _0 to _14.
        for (int slot = 0; slot < slotsOf(skin->m_ID); ++slot)
            skin->m_SpriteList.push_back(SpriteRef::find(fmt::format("{}_{}", row.text(SpritePrefix), slot)));
        m_SkinParams.push_back(skin);
    }
}
