/*
 * Keeps the tanks: their accessories, the fish assigned to them and their room. A tank holds only
 * the inventory ids of its fish, so finding a species goes through the inventory's values.
 * Accessories leave in two steps, first marked one by one and then swept out together, so slot
 * numbers stay valid until the sweep.
 */
#include "data/GameUtils.h"
#include "data/player/PlayerData.h"

namespace {

// Only fills the marked slot; the sweep goes by the empty id.
constexpr Vec3 MarkedPosition{65535, 0, 0};
constexpr int FallbackTanks = 3;

} // namespace

PlayerData::PlayerAquaState& PlayerData::editTank(int tank)
{
    m_IsUpdatedAquaState = true;
    // A negative number turns into a huge index, so at() throws for it too.
    return *m_AquaState.at(size_t(tank));
}

void PlayerData::SetAquaAccessory(int tank, std::string id, std::string layer, Vec3 position)
{
    PlayerAquaState& state = editTank(tank);
    // The three lists must grow together, since one slot number indexes them all.
    state.m_AccessoryID.push_back(std::move(id));
    state.m_AccessoryLayer.push_back(std::move(layer));
    state.m_AccessoryPosition.push_back(position);
}

void PlayerData::UpdateAquaAccessory(int tank, int slot, std::string layer, Vec3 position)
{
    PlayerAquaState& state = editTank(tank);
    state.m_AccessoryLayer.at(size_t(slot)) = std::move(layer);
    state.m_AccessoryPosition.at(size_t(slot)) = position;
}

void PlayerData::RemoveAquaAccessory(int tank, int slot)
{
    // Does not go through editTank, so marking alone leaves the section's changed mark as it was;
    // the sweep sets it.
    PlayerAquaState& state = *m_AquaState.at(size_t(tank));
    state.m_AccessoryID.at(size_t(slot)).clear();
    state.m_AccessoryLayer.at(size_t(slot)).clear();
    state.m_AccessoryPosition.at(size_t(slot)) = MarkedPosition;
}

void PlayerData::RemoveAquaAccessoryEnter(int tank)
{
    PlayerAquaState& state = editTank(tank);
    // Runs backwards because erasing shifts only the later slots, which are already checked. With
    // ids A, empty, empty, B, slots 2 and 1 go and A, B remain. The signed index lets an empty
    // list start at -1 and end at once.
    for (auto slot = std::ssize(state.m_AccessoryID) - 1; slot >= 0; --slot) {
        if (!state.m_AccessoryID[size_t(slot)].empty())
            continue;
        state.m_AccessoryID.erase(state.m_AccessoryID.begin() + slot);
        state.m_AccessoryLayer.erase(state.m_AccessoryLayer.begin() + slot);
        state.m_AccessoryPosition.erase(state.m_AccessoryPosition.begin() + slot);
    }
}

int PlayerData::CheckAquaAccessory(int tank, std::string_view id) const
{
    const Strings& placed = m_AquaState.at(size_t(tank))->m_AccessoryID;
    return int(std::count(placed.begin(), placed.end(), id));
}

int PlayerData::CheckAllAquaAccessory(std::string_view id) const
{
    int count = 0;
    for (int tank = 0; tank < int(m_AquaState.size()); ++tank)
        count += CheckAquaAccessory(tank, id);
    return count;
}

void PlayerData::AddAquaState(int tank, std::string guid)
{
    editTank(tank).m_GUID.push_back(std::move(guid));
}

void PlayerData::AddAquaState(std::string guid)
{
    m_IsUpdatedAquaState = true;
    // Without any tank, a few are made with the default values, which means locked and with 20
    // places each.
    if (m_AquaState.empty()) {
        for (int i = 0; i < FallbackTanks; ++i)
            m_AquaState.push_back(Shared<PlayerAquaState>::make());
    }
    for (const auto& tank : m_AquaState) {
        // With 20 places, the twentieth fish still goes in at a size of 19, and the next moves on
        // to the following tank. If none has room, the id is not stored.
        if (int(tank->m_GUID.size()) < tank->m_FishMax) {
            tank->m_GUID.push_back(std::move(guid));
            return;
        }
    }
}

void PlayerData::RemoveAquaState(std::string_view guid, int tank)
{
    // Without this test, at() would throw when there are no tanks. A wrong number among existing
    // tanks still throws.
    if (!m_AquaState.empty())
        removeFirst(editTank(tank).m_GUID, guid);
}

void PlayerData::RemoveAquaState(std::string_view guid)
{
    for (const auto& tank : m_AquaState) {
        if (removeFirst(tank->m_GUID, guid)) {
            // Set only when a fish was really removed.
            m_IsUpdatedAquaState = true;
            return;
        }
    }
}

Shared<Strings> PlayerData::GetAquaFishList(int tank) const
{
    const auto& state = m_AquaState.at(size_t(tank));
    return state->m_GUID.empty() ? nullptr : state.field(&PlayerAquaState::m_GUID);
}

Strings PlayerData::GetAquaAllFishList() const
{
    Strings guids;
    for (const auto& tank : m_AquaState)
        guids.insert(guids.end(), tank->m_GUID.begin(), tank->m_GUID.end());
    return guids;
}

Strings PlayerData::GetAquaFishList(std::string_view speciesId) const
{
    Strings guids = GetAquaAllFishList();
    std::erase_if(guids, [&](const std::string& guid) {
        const Shared<Strings> values = GetItemValue(guid);
        // Fish without an inventory entry or values are left out; both tests must come before the
        // species is read from the values.
        return !values || values->empty() || GameUtils::GetFishItemID(*values) != speciesId;
    });
    return guids;
}

int PlayerData::GetAquaFishMax() const
{
    int places = 0;
    for (const auto& tank : m_AquaState)
        places += tank->m_Unlock ? tank->m_FishMax : 0;
    return places;
}

int PlayerData::GetAquaFishLimit() const
{
    // Places count for unlocked tanks only but fish for all, so 20 places and 23 fish give -3.
    return GetAquaFishMax() - int(GetAquaAllFishList().size());
}

void PlayerData::SetAquaFishMax(int more)
{
    // Each tank grows by the full amount, locked ones too: 5 more on three tanks makes 15 places
    // in all.
    for (const auto& tank : m_AquaState)
        tank->m_FishMax += more;
}
