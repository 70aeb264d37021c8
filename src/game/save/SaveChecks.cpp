/*
 * Looks for empty texts, empty lists and numbers that are too small in the player model, one
 * function for each section that has such rules. The emptiness tests run through firstEmpty, which
 * words the complaint, and the numeric rules sit beside them. The model is only read here; whether
 * a complaint stops a save is up to the caller.
 */
#include "game/save/SaveChecks.h"

#include "data/GameConstant.h"

namespace saveChecks {
namespace {

// A tank whose m_FishMax is 19 is refused, one with 20 passes.
constexpr int SmallestTank = 20;

// Takes fields, each with whether it is empty.
Complaint firstEmpty(std::initializer_list<std::pair<const char*, bool>> fields)
{
    // The order of the list decides which field is named when several are empty.
    for (const auto& [field, isEmpty] : fields) {
        if (isEmpty)
            return fmt::format("PlayerData.m_Instance.{} is Empty", field);
    }
    return std::nullopt;
}

} // namespace

Complaint system(const PlayerData& player)
{
    const PlayerData::PlayerSystemState& state = player.m_SystemState;
    const std::string& view = state.m_AquaListView;
    Complaint empty = firstEmpty({
        {"m_SystemState.m_BodySkin", state.m_BodySkin.empty()},
        {"m_SystemState.m_RodSkin", state.m_RodSkin.empty()},
        {"m_SystemState.m_BoatSkin", state.m_BoatSkin.empty()},
        {"m_SystemState.m_StartDate", state.m_StartDate.empty()},
    });
    // The view is judged only when the texts are all there, so an empty skin or date is reported
    // first.
    if (!empty && view != GameConstant::UI_LISTMODE_MAIN && view != GameConstant::UI_LISTMODE_SIMPLE)
        return "PlayerData.m_Instance.m_SystemState.m_AquaListView Not Main";
    return empty;
}

Complaint items(const PlayerData& player)
{
    return firstEmpty({{"m_ItemState", player.m_ItemState.empty()}});
}

Complaint flags(const PlayerData& player)
{
    return firstEmpty({{"m_EventFlag", player.m_EventFlag.empty()}});
}

Complaint tanks(const PlayerData& player)
{
    // With no tanks at all the loop does nothing, and the last line complains about the empty list
    // instead.
    for (const auto& tank : player.m_AquaState) {
        if (tank->m_FishMax < SmallestTank)
            return fmt::format("PlayerData.m_Instance.m_AquaState.m_FishMax is {}", tank->m_FishMax);
        Complaint empty = firstEmpty({
            {"m_AquaState.m_LastTime", tank->m_LastTime.empty()},
            {"m_AquaState.m_ThemeID", tank->m_ThemeID.empty()},
            {"m_AquaState.m_BackID", tank->m_BackID.empty()},
            {"m_AquaState.m_FloorID", tank->m_FloorID.empty()},
        });
        if (empty)
            return empty;
    }
    return firstEmpty({{"m_AquaState", player.m_AquaState.empty()}});
}

Complaint bosses(const PlayerData& player)
{
    return firstEmpty({{"m_BossFishState", player.m_BossFishState.empty()}});
}

Complaint buildings(const PlayerData& player)
{
    for (const auto& building : player.m_BuildingState) {
        // One of the two is enough: a building with an m_Rank may have an m_Money of 0, one
        // without needs at least 1.
        const bool yieldsNothing = building->m_Rank.empty() && building->m_Money < 1;
        if (building->m_ID.empty() || building->m_Name.empty() || yieldsNothing || building->m_Limit < 1)
            return "";
    }
    return firstEmpty({{"m_BuildingState", player.m_BuildingState.empty()}});
}

} // namespace saveChecks
