/*
 * Works on the parts of the progress that are lists of records found by id: catches, bosses,
 * buildings, quests and timed effects. The setters write through shared records into the live
 * lists, so whoever holds the same record sees the change. An unknown id is no error: the lookups
 * answer with -1, false or an empty pointer, and the setters leave the records alone, except that
 * a first catch or a new effect is appended.
 */
#include "data/player/PlayerData.h"

namespace {

// What the id of a running effect must contain for a new one to refresh it.
std::string familyOf(const std::string& effectId)
{
    if (effectId == "Effect01" || effectId == "Effect03")
        return effectId;
    if (effectId == "Effect02")
        return "Radar";
    if (effectId == "Effect04")
        return "Sprinkle";
    // Cuts off a two-character number, so "Radar02" gives "Radar". With fewer than two characters
    // the length wraps round to a huge one, and substr returns the id whole.
    return effectId.substr(0, effectId.size() - 2);
}

} // namespace

// Catches of size 30 and then 25 leave a count of 2 and a largest size of 30. A first catch is not
// yet in the picture book, which takes SetFishReg.
void PlayerData::SetFishState(std::string id, float size)
{
    m_IsUpdatedFishState = true;
    if (const auto fish = findRecord(m_FishState, id)) {
        ++fish->m_Count;
        fish->m_MaxSize = std::max(fish->m_MaxSize, size);
    } else {
        m_FishState.push_back(Shared<PlayerFishState>::make({std::move(id), 1, size}));
    }
}

void PlayerData::SetFishReg(std::string_view id)
{
    // Leaves early so that registering a fish again does not mark the section as changed.
    if (CheckFishReg(id))
        return;
    m_IsUpdatedFishState = true;
    // Creates no record, so a species has to be caught through SetFishState before it can be
    // registered.
    for (PlayerFishState* fish : allRecords(m_FishState, id))
        fish->m_Reg = true;
}

bool PlayerData::CheckFishReg(std::string_view id) const
{
    return std::ranges::any_of(m_FishState, [id](const auto& fish) { return fish->m_Reg && fish->m_ID == id; });
}

int PlayerData::CheckFishState(std::string_view id) const
{
    const auto fish = findRecord(m_FishState, id);
    return fish ? fish->m_Count : -1;
}

Strings PlayerData::GetFishRegList() const
{
    return idsWhere(m_FishState, [](const PlayerFishState& fish) { return fish.m_Reg; });
}

std::string PlayerData::GetMostFishing() const
{
    // Among equal counts the earliest record wins: 3, 5, 5 picks the second. With no catches at
    // all a fixed id is returned.
    const auto most = std::ranges::max_element(m_FishState, {}, [](const auto& fish) { return fish->m_Count; });
    return most == m_FishState.end() ? "Fish001" : (*most)->m_ID;
}

void PlayerData::SetBossFishLife(std::string_view id, int life)
{
    for (BossFishState* boss : allRecords(m_BossFishState, id))
        boss->m_HP = life;
}

int PlayerData::GetBossFishLife(std::string_view id) const
{
    const auto boss = findRecord(m_BossFishState, id);
    return boss ? boss->m_HP : -1;
}

// Marks the section even if no building matches. The pointers do not own the records, so use them
// at once and do not store them.
std::vector<PlayerData::PlayerBuildingState*> PlayerData::editBuildings(std::string_view id)
{
    m_IsUpdatedBuildingState = true;
    return allRecords(m_BuildingState, id);
}

void PlayerData::SetBuildingRank(std::string_view id, const std::string& rank)
{
    for (PlayerBuildingState* building : editBuildings(id))
        building->m_Rank = rank;
}

void PlayerData::SetBuildingMoneyLevel(std::string_view id, int level)
{
    for (PlayerBuildingState* building : editBuildings(id))
        building->m_MoneyLevel = level;
}

void PlayerData::SetBuildingLimitLevel(std::string_view id, int level)
{
    for (PlayerBuildingState* building : editBuildings(id))
        building->m_LimitLevel = level;
}

void PlayerData::SetBuildingMoney(std::string_view id, int moreCoinsAnHour)
{
    // A negative amount lowers the rate, and nothing here stops it at 0.
    for (PlayerBuildingState* building : editBuildings(id))
        building->m_Money += moreCoinsAnHour;
}

void PlayerData::SetBuildingMoneyLimit(std::string_view id, int limit)
{
    for (PlayerBuildingState* building : editBuildings(id))
        building->m_Limit = limit;
}

void PlayerData::SetBuildingLastTime(std::string_view id, const std::string& time)
{
    for (PlayerBuildingState* building : editBuildings(id))
        building->m_LastTime = time;
}

void PlayerData::SetBuildingLastMoney(std::string_view id, int coins)
{
    for (PlayerBuildingState* building : editBuildings(id))
        building->m_LastMoney = coins;
}

Shared<PlayerData::PlayerBuildingState> PlayerData::GetBuildingState(std::string_view id) const
{
    return findRecord(m_BuildingState, id);
}

void PlayerData::AddQuestState(Shared<PlayerQuestState> quest)
{
    m_IsUpdatedQuestState = true;
    // Duplicates are not looked for. The pointer must not be null, since GetPlayerQuestClear reads
    // through each entry.
    m_QuestState.push_back(std::move(quest));
}

void PlayerData::setQuestStep(std::string_view id, QuestStep step)
{
    m_IsUpdatedQuestState = true;
    // Any step may follow any other; the order of None, Wip and Clear is not enforced here.
    if (const auto quest = GetPlayerQuestState(id))
        quest->m_Step = step;
}

Shared<PlayerData::PlayerQuestState> PlayerData::GetPlayerQuestState(std::string_view id) const
{
    return findRecord(m_QuestState, id);
}

Shared<PlayerData::PlayerQuestState> PlayerData::GetPlayerQuestStateCharaID(std::string_view charaId) const
{
    return findRecord(m_QuestState, charaId, &PlayerQuestState::m_CharaID);
}

Shared<PlayerData::PlayerQuestState> PlayerData::GetPlayerQuestStateQuestID(std::string_view questId) const
{
    return findRecord(m_QuestState, questId, &PlayerQuestState::m_QuestID);
}

int PlayerData::GetPlayerQuestClear() const
{
    return int(
        std::ranges::count_if(m_QuestState, [](const auto& quest) { return quest->m_Step == QuestStep::Clear; }));
}

void PlayerData::SetEffectState(std::string id, std::string startTime, std::string endTime, float strength)
{
    m_IsUpdatedEffectState = true;
    // Taken before the id is moved from further down.
    const std::string family = familyOf(id);
    for (const auto& effect : m_EffectState) {
        // The running record keeps its own id: starting "Radar02" while "Radar01" runs gives
        // "Radar01" the new times and strength.
        if (text::contains(effect->m_ID, family)) {
            *effect = {effect->m_ID, std::move(startTime), std::move(endTime), strength};
            return;
        }
    }
    // The times are still intact here, because the loop moves from them only when it returns
    // straight after.
    m_EffectState.push_back(
        Shared<PlayerEffectState>::make({std::move(id), std::move(startTime), std::move(endTime), strength}));
}

void PlayerData::RemoveEffectState(std::string_view id)
{
    m_IsUpdatedEffectState = true;
    // Emptying the id marks the record for the sweep below, which also drops entries whose id was
    // empty already.
    if (const auto effect = findRecord(m_EffectState, id))
        effect->m_ID.clear();
    std::erase_if(m_EffectState, [](const auto& effect) { return effect->m_ID.empty(); });
}
