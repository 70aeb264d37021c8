/*
 * Loads the spawn groups and the area table once, on creation, into three record lists that the
 * lookups then search in table order. A group's entry may give a fish by id or by name, so the
 * fish lookups consult FishData, whose instance must exist by the time they are called.
 */
#include "data/master/AreaData.h"

#include "base/Number.h"
#include "data/master/FishData.h"
#include "data/master/TextTable.h"

namespace {

AreaData::AreaParam readGroup(const TextTable::Row& row)
{
    // The order must match the columns of the spawnGroups table, since cells are read by position.
    enum Column { Id, Place, MaxSpawn, Fishes };
    AreaData::AreaParam group{row.text(Id), row.text(Place), row.integer(MaxSpawn)};
    for (const std::string& entry : text::words(row.text(Fishes))) {
        const Strings halves = text::split(entry, ':');
        // An entry needs exactly one colon and a number after it: "carp:40" gives the fish "carp"
        // and the weight 40, while "carp" or "carp:4:0" rejects the row.
        const auto weight = halves.size() == 2 ? number::tryFloat(halves[1]) : std::nullopt;
        if (!weight)
            row.reject(fmt::format("\"{}\" is not fish:weight", entry));
        group.m_AreaFishes.push_back({halves[0], *weight});
    }
    return group;
}

} // namespace

void AreaData::onCreated()
{
    m_Instance = this;
    const TextTable groups = TextTable::load("spawnGroups"), areas = TextTable::load("areaData");
    for (const TextTable::Row& row : groups.body())
        m_AreaParams.push_back(Shared<AreaParam>::make(readGroup(row)));

    // One row feeds two lists under the same area id: the groups that spawn there and the maps to
    // load.
    enum Column { Area, Groups, Maps };
    for (const TextTable::Row& row : areas.body()) {
        m_AreaSpawn.push_back(Shared<AreaSpawnSetting>::make({row.text(Area), text::words(row.text(Groups))}));
        m_AreaLoad.push_back(Shared<AreaLoadSetting>::make({row.text(Area), text::words(row.text(Maps))}));
    }
}

Strings AreaData::GetAreaFishes(std::string_view partOfGroupId) const
{
    Strings ids;
    for (const auto& group : m_AreaParams) {
        if (!text::contains(group->m_ID, partOfGroupId))
            continue;
        for (const AreaFish& entry : group->m_AreaFishes) {
            // Names are turned into ids before the duplicate check, so a fish listed by name in
            // one group and by id in another appears once. An entry FishData does not know by name
            // is kept as it stands.
            const auto named = FishData::m_Instance->GetFishParamName(entry.m_FishID);
            const std::string& id = named ? named->m_ID : entry.m_FishID;
            if (!contains(ids, id))
                ids.push_back(id);
        }
    }
    return ids;
}

// Works the other way round from GetAreaFishes: the id is resolved to a name, and an entry matches
// on either. If FishData does not know the id, entries can still match on the id itself.
Shared<AreaData::AreaParam> AreaData::GetAreaFish(std::string_view fishId) const
{
    const auto fish = FishData::m_Instance->GetFishParam(fishId);
    for (const auto& group : m_AreaParams) {
        for (const AreaFish& entry : group->m_AreaFishes) {
            if (entry.m_FishID == fishId || (fish && entry.m_FishID == fish->m_Name))
                return group;
        }
    }
    logWarning("ID Not Found");
    return nullptr;
}

Shared<Strings> AreaData::GetAreaSpawnList(std::string_view areaId) const
{
    logInfo("{}", areaId);
    return lookUpRecord(m_AreaSpawn, areaId, &AreaSpawnSetting::m_AreaID).field(&AreaSpawnSetting::m_AreaParamID);
}

Shared<Strings> AreaData::GetAreaLoad(std::string_view areaId) const
{
    return lookUpRecord(m_AreaLoad, areaId, &AreaLoadSetting::m_AreaID).field(&AreaLoadSetting::m_AreaNumList);
}
