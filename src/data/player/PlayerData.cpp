/*
 * Changes and queries the player's state: levels, money, event flags and held items. System and
 * main state are changed through the edit functions, which raise that part's updated flag before
 * handing out the reference. The methods that change event flags raise theirs directly. Items are
 * found by id, but a caught fish has its species in its values, so the fish queries look there.
 */
#include "data/player/PlayerData.h"

#include "base/DateTime.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"

#include <limits>

namespace {

constexpr int FirstMaxLife = 100, LifePerLevel = 5;

int addWithoutWrapping(int held, int64_t amount)
{
    // The amount is clamped before the sum, so the 64-bit addition cannot overflow. The result
    // stays between 0 and the largest int: 50 held and -80 added give 0.
    constexpr int64_t Most = std::numeric_limits<int>::max();
    return int(std::clamp<int64_t>(held + std::clamp(amount, -Most, Most), 0, Most));
}

bool isCaughtFish(const PlayerData::PlayerItemState& item)
{
    // The emptiness test comes first, so GetFishItemID is not called with an empty list.
    return !item.m_Value.empty() && text::contains(GameUtils::GetFishItemID(item.m_Value), "Fish");
}

} // namespace

PlayerData::PlayerSystemState& PlayerData::editSystem()
{
    // Raised on every call, even if the caller then changes nothing, so code that only reads
    // should not come through here.
    m_IsUpdatedSystemState = true;
    return m_SystemState;
}

PlayerData::PlayerMainState& PlayerData::editMain()
{
    m_IsUpdatedMainState = true;
    return m_MainState;
}

PlayerData::PlayerSubState& PlayerData::editSub()
{
    m_IsUpdatedSubState = true;
    return m_SubState;
}

void PlayerData::SetStartDate()
{
    editSystem().m_StartDate = DateTime::now().toDateText();
}

void PlayerData::SetlastDate()
{
    editSystem().m_LastDate = DateTime::now().toText();
}

void PlayerData::ChangeAquaListView()
{
    std::string& view = editSystem().m_AquaListView;
    // The "else" keeps the second test from undoing the first change. A view that is neither mode
    // stays as it is.
    if (view == GameConstant::UI_LISTMODE_MAIN)
        view = GameConstant::UI_LISTMODE_SIMPLE;
    else if (view == GameConstant::UI_LISTMODE_SIMPLE)
        view = GameConstant::UI_LISTMODE_MAIN;
}

int64_t PlayerData::AddExp(int64_t exp)
{
    PlayerMainState& state = editMain();
    state.m_Exp += exp;
    // Level and greatest life are worked out anew from the total experience, not added to. Level 3
    // gives 100 + 5 * 2 = 110.
    state.m_Lv = GameConstant::NowLevel(state.m_Exp);
    state.m_MaxHp = float(FirstMaxLife + LifePerLevel * (state.m_Lv - 1));
    return state.m_Exp;
}

int PlayerData::AddMoney(int64_t coins)
{
    // A negative amount spends, and the balance stops at 0 without telling the caller, so the
    // price must be checked beforehand.
    return editMain().m_Money = addWithoutWrapping(m_MainState.m_Money, coins);
}

Strings PlayerData::GetEventFlags(std::string_view part) const
{
    Strings flags = m_EventFlag;
    std::erase_if(flags, [part](const std::string& flag) { return !text::contains(flag, part); });
    return flags;
}

void PlayerData::AddEventFlag(std::string flag)
{
    // A flag that is already set is not added twice and does not mark the events as updated.
    if (CheckEventFlag(flag)) {
        logInfo("Already Set Flag");
        return;
    }
    m_IsUpdatedEventState = true;
    m_EventFlag.push_back(std::move(flag));
}

void PlayerData::SetEventFlag(std::string oldFlag, std::string newFlag)
{
    m_IsUpdatedEventState = true;
    // Every equal entry is replaced in its place. If the old flag is not set, the new one is not
    // added.
    std::replace(m_EventFlag.begin(), m_EventFlag.end(), oldFlag, newFlag);
}

void PlayerData::RemoveEventFlag(std::string_view flag)
{
    m_IsUpdatedEventState = true;
    removeFirst(m_EventFlag, flag);
}

// Sets an event flag named after each accessory placed in a tank; CheckAllItemAccEventReg does the
// same for those held as items.
void PlayerData::CheckAllAquaAccEventReg()
{
    for (const auto& tank : m_AquaState) {
        for (const std::string& id : tank->m_AccessoryID) {
            if (!id.empty() && !CheckEventFlag(id))
                AddEventFlag(id);
        }
    }
}

void PlayerData::CheckAllItemAccEventReg()
{
    for (const std::string& id : GetAllItemID("Accessory")) {
        if (!CheckEventFlag(id))
            AddEventFlag(id);
    }
}

// The amount is a change to the count, not the new count, and an unknown id gets a new record
// first.
void PlayerData::SetItemState(std::string id, int amount, std::optional<Strings> values)
{
    m_IsUpdatedItemState = true;
    auto item = findRecord(m_ItemState, id);
    if (!item)
        item = m_ItemState.emplace_back(Shared<PlayerItemState>::make({std::move(id)}));
    item->m_Count = addWithoutWrapping(item->m_Count, amount);
    // A given list replaces the old one whole, while an absent one leaves it alone.
    if (values)
        item->m_Value = std::move(*values);
    // The count cannot go below 0, so taking 5 from 3 also ends here and removes the record.
    if (item->m_Count == 0)
        removeFirst(m_ItemState, item);
}

void PlayerData::AddFishItemState(std::string guid, int, Strings values)
{
    // Adds a record with a count of 1 without searching for the id, unlike SetItemState.
    m_ItemState.push_back(Shared<PlayerItemState>::make({std::move(guid), std::move(values), 1}));
}

int PlayerData::CheckItemState(std::string_view id) const
{
    const auto item = findRecord(m_ItemState, id);
    // An item that is not held gives -1, so callers should test for more than zero.
    return item ? item->m_Count : -1;
}

Shared<Strings> PlayerData::GetItemValue(std::string_view id) const
{
    // Changing the list through this result does not raise the item flag.
    return findRecord(m_ItemState, id).field(&PlayerItemState::m_Value);
}

void PlayerData::SetItemValue(std::string_view id, int place, std::string value)
{
    m_IsUpdatedItemState = true;
    // Changes each record with this id. A place outside a record's list throws, and a negative one
    // does too, as the cast makes it huge.
    for (PlayerItemState* item : allRecords(m_ItemState, id))
        item->m_Value.at(size_t(place)) = value;
}

void PlayerData::AddItemValue(std::string_view id, std::string value)
{
    m_IsUpdatedItemState = true;
    // The value is copied, not moved, because several records may need it.
    for (PlayerItemState* item : allRecords(m_ItemState, id))
        item->m_Value.push_back(value);
}

Strings PlayerData::GetAllItemID(std::string_view part) const
{
    return idsWhere(m_ItemState, [part](const PlayerItemState& item) { return text::contains(item.m_ID, part); });
}

Strings PlayerData::GetAllFishItemID() const
{
    Strings species;
    for (const auto& item : m_ItemState) {
        // A species appears once for each fish held, so the list may have duplicates.
        if (isCaughtFish(*item))
            species.push_back(GameUtils::GetFishItemID(item->m_Value));
    }
    return species;
}

Strings PlayerData::GetAllFishItemGUID() const
{
    // Uses the same test as GetAllFishItemID, but gives the records' own ids instead of the
    // species.
    return idsWhere(m_ItemState, isCaughtFish);
}
