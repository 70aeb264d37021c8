// The repairs that need only the player model.
#include "game/save/SaveDataRecovery.h"

#include "base/DateTime.h"
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"

namespace {

// The life that each boss starts with when a save's boss list is empty; a list with even one entry
// is left as it is.
const PlayerData::BossFishState FreshBosses[] = {
    {"Fish800", 400},  {"Fish801", 1000}, {"Fish802", 1500}, {"Fish803", 1500}, {"Fish804", 1000}, {"Fish805", 2000},
    {"Fish036", 2000}, {"Fish136", 3000}, {"Fish229", 2000}, {"Fish279", 1500}, {"Fish280", 2000},
};
constexpr std::string_view StoryBoats[] = {"Boat01", "Boat02", "Boat03", "Boat04", "Boat05"};
constexpr int SpeciesBeforeTheEnding = 302;
constexpr int TankPlaces = 20, PlacesPerBoughtBoat = 2;

// True only when it wrote, so callers can join the results with |=. They must not use ||, which
// would stop at the first true and leave the later fields empty.
bool fillIfEmpty(std::string& field, const std::string& value)
{
    if (!field.empty())
        return false;
    field = value;
    return true;
}

bool repairProfile(PlayerData::PlayerSystemState& state)
{
    const std::string now = DateTime::now().toText();
    // Unusable text is emptied first, so that the fills below replace it and count it as a change.
    // A date that does not parse becomes the present time, and a list view other than
    // UI_LISTMODE_MAIN becomes that one.
    if (!DateTime::tryParse(state.m_LastDate))
        state.m_LastDate.clear();
    if (state.m_AquaListView != GameConstant::UI_LISTMODE_MAIN)
        state.m_AquaListView.clear();

    bool changed = fillIfEmpty(state.m_BodySkin, "Body001");
    changed |= fillIfEmpty(state.m_RodSkin, "Rod01");
    changed |= fillIfEmpty(state.m_BoatSkin, "Boat01");
    changed |= fillIfEmpty(state.m_StartDate, now);
    changed |= fillIfEmpty(state.m_LastDate, now);
    changed |= fillIfEmpty(state.m_AquaListView, GameConstant::UI_LISTMODE_MAIN);
    return changed;
}

// A damaged number loads as 0, which would root the player to the spot for good.
void repairSpeeds(PlayerData::PlayerMainState& state)
{
    for (float* speed : {&state.m_MoveSpeed, &state.m_BoatSpeed}) {
        // Written as a negation so that NaN is caught along with 0 and negative numbers; a test
        // for <= 0 would let NaN through.
        if (!(*speed > 0))
            *speed = 1;
    }
}

// Earlier releases counted experience in 32 bits, which wrapped round.
void unwrapExperience(PlayerData& player)
{
    // A wrapped total shows itself by being negative, so zero and above is left alone.
    if (player.GetExp() >= 0)
        return;
    player.AddExp(0xFFFF'FFFF);
    logInfo("----------------Check----------------:{}", player.GetLv());
    logInfo("----------------Check----------------:{}", player.GetExp());
    logInfo("----------------Check----------------:{}", player.GetMaxLife());
}

} // namespace

bool SaveDataRecovery::seedBossesAndBuilding()
{
    PlayerData& player = *PlayerData::m_Instance;
    // Taken before the lists are filled, since afterwards neither is empty.
    const bool changed = player.m_BossFishState.empty() || player.m_BuildingState.empty();
    if (player.m_BossFishState.empty()) {
        for (const PlayerData::BossFishState& boss : FreshBosses)
            player.m_BossFishState.push_back(Shared<PlayerData::BossFishState>::make(boss));
    }
    if (player.m_BuildingState.empty()) {
        player.m_BuildingState.push_back(Shared<PlayerData::PlayerBuildingState>::make({.m_ID = "Building01",
                                                                                        .m_Name = "水族館",
                                                                                        .m_Rank = "水族しょぼい水族館",
                                                                                        .m_Money = 100,
                                                                                        .m_Limit = 1000}));
    }
    return changed;
}

bool SaveDataRecovery::DefaultRecovery()
{
    PlayerData& player = *PlayerData::m_Instance;
    bool changed = repairProfile(player.m_SystemState);
    // Seeding comes before the boss's life is read below, so a list that was empty already has its
    // Fish805 by then.
    changed |= seedBossesAndBuilding();

    if (player.GetBossFishLife("Fish805") == 5000) // an earlier release's last boss
        player.SetBossFishLife("Fish805", 3500);
    if (!player.CheckEventFlag("MainStoryEnding001Complete") && player.CheckFishRegCount() == SpeciesBeforeTheEnding)
        player.AddEventFlag("MainStoryEnding001Complete");
    unwrapExperience(player);
    repairSpeeds(player.m_MainState);
    return changed;
}

bool SaveDataRecovery::SaveAquaRecovery()
{
    PlayerData& player = *PlayerData::m_Instance;
    // One flag serves as condition and result: an empty list gets AQUA_MAX_COUNT tanks, of which
    // only the first, at index 0, is open.
    bool changed = player.m_AquaState.empty();
    if (changed) {
        for (int i = 0; i < GameConstant::AQUA_MAX_COUNT; ++i)
            player.m_AquaState.push_back(Shared<PlayerData::PlayerAquaState>::make({.m_Unlock = i == 0}));
    }

    Strings boughtBoats = player.GetAllItemID("Boat");
    // Boats that the story hands out add no room. A player with Boat01, Boat02 and three other
    // boats has three left here, which gives every tank 20 + 2 * 3 = 26 places.
    std::erase_if(boughtBoats, [](const std::string& id) { return contains(StoryBoats, id); });
    for (const auto& tank : player.m_AquaState) {
        tank->m_FishMax = TankPlaces + PlacesPerBoughtBoat * int(boughtBoats.size());
        changed |= fillIfEmpty(tank->m_ThemeID, "Theme00");
        changed |= fillIfEmpty(tank->m_BackID, "Back01");
        changed |= fillIfEmpty(tank->m_FloorID, "Floor01");
        changed |= fillIfEmpty(tank->m_LastTime, DateTime::now().toText());
    }

    // Runs only when no tank holds a fish; then every fish in the inventory is added. One fish
    // already in a tank prevents this, so fish are not added twice.
    if (player.GetAquaAllFishList().empty()) {
        for (const std::string& guid : player.GetAllFishItemGUID()) {
            player.AddAquaState(guid);
            changed = true;
        }
    }
    return changed;
}
