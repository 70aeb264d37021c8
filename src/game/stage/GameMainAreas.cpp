/*
 * Carries out the player's arrival in an area. ChangeArea updates the header, fires the story
 * events due there, records the area, and then brings fish, animations, quests, music and maps
 * into line with it, saving last if asked to. Story flags steer nearly all of this: the gate
 * tables decide what an area may do yet, and fishGroupOf which fish it holds. FastTravel wraps the
 * same path in a transition, with the player taken out of houses and boat first. The area must be
 * recorded before the fish are chosen, because ChangeAreaFish reads it back from the player data.
 */
#include "data/master/AreaData.h"
#include "data/master/Pro.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/economy/UIBook.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/fishing/FishingControl.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/MapControl.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMiniMap.h"
#include "game/ui/UIPop.h"
#include "services/ads/AdManager.h"

namespace {

using AreaPair = std::pair<std::string_view, std::string_view>;

// Each of two can be seen from the other, so both are alive while either is current.
constexpr AreaPair neighbours[] = {
    {"Area04", "AreaEX1"}, {"Area10", "Area11"}, {"Area12", "Area14"}, {"Area17", "AreaEX5"}, {"Area21", "Area22"}};

// The flag that an area needs before it counts as visited, before arriving there saves, and before it gives quests.
constexpr AreaPair visitGates[] = {
    {"Area04", "UnlockArea004"}, {"Area10", "MainStoryRyu003"}, {"Area21", "MainStoryShark002"}};
constexpr AreaPair saveGates[] = {{"Area07", "BoatEvent001Complete"},
                                  {"Area16", "BoatEvent002Complete"},
                                  {"Area26", "BoatEvent003Complete"},
                                  {"Area28", "BoatEvent004Complete"}};
constexpr AreaPair questGates[] = {{"Area10", "MainStoryRyuComplete"},   {"Area17", "MainStoryManbouComplete"},
                                   {"Area21", "MainStorySharkComplete"}, {"Area22", "MainStorySharkComplete"},
                                   {"Area26", "MainStoryPenComplete"},   {"Area27", "MainStoryPenComplete"}};

// Here the fish group Boss06 joins the usual fish once MainStoryLastBoss002 is set.
constexpr std::string_view lastBossWaters[] = {"Area18", "Area20", "Area26", "Area28", "AreaEX8"};

// An area that the table does not list is open. By visitGates, Area01 passes at once, while Area04
// waits for UnlockArea004.
bool isOpen(std::span<const AreaPair> gates, std::string_view area)
{
    const auto gate = std::ranges::find(gates, area, &AreaPair::first);
    return gate == gates.end() || hasFlag(gate->second);
}

// An area without a neighbour gives itself back, so the caller can compare against both names
// without a special case. No area stands in more than one pair, and the search stops at the first
// match.
std::string_view neighbourOf(std::string_view area)
{
    for (const auto& [one, other] : neighbours) {
        if (area == one || area == other)
            return area == one ? other : one;
    }
    return area;
}

// Story flags replace an area's usual fish with a tutorial or boss group; otherwise the group
// bears the area's own name. With both TutorialSpawn flags set, the first one wins.
std::string fishGroupOf(const std::string& area)
{
    if (area == "Area01" && hasAnyFlag({"TutorialSpawn001", "TutorialSpawn002"}))
        return hasFlag("TutorialSpawn001") ? "Tutorial01a" : "Tutorial01b";
    if (area == "Area02"
        && hasAnyFlag(
            {"TutorialEvent003", "TutorialEvent003a", "TutorialEvent004", "TutorialEvent005", "TutorialEvent005a"}))
        return "Tutorial01c";
    if (area == "Area07" && hasAnyFlag({"BossEvent001-1", "BossEvent001-2", "BossEvent001-3"}))
        return "Boss01";
    if (area == "Area11" && hasAnyFlag({"MainStoryRyu003", "MainStoryRyu004", "MainStoryRyu005"}))
        return "Boss02";
    if (area == "Area18" && hasAnyFlag({"MainStoryManbou003", "MainStoryManbou004a", "MainStoryManbou004b"}))
        return "Boss03";
    // Both areas hold the boss group until the shark story is complete, whatever step it is at,
    // and even afterwards while one of the listed step flags is still set.
    if ((area == "Area21" || area == "Area22")
        && (!hasFlag("MainStorySharkComplete")
            || hasAnyFlag({"MainStoryShark002", "MainStoryShark002a", "MainStoryShark002b", "MainStoryShark003"})))
        return "Boss04";
    return area;
}

void setCast(std::initializer_list<std::string_view> names, bool shown)
{
    for (const std::string_view name : names) {
        if (const Ref<Node> character = gameMain().GetCharaObject(name))
            character->setShown(shown);
    }
}

// The character appears, with something to tell.
void beckon(std::string_view name, const std::string& mapIcon)
{
    // Without the character the map icon is left alone too, so the map never points to somebody
    // who is not there.
    const Ref<Node> character = gameMain().GetCharaObject(name);
    if (!character)
        return;
    character->show();
    eventControl().GetCharaEvent(name).ChangeIcon(EventObject::IconModeType::Event);
    eventControl().SetEventMapIcon(mapIcon);
}

// Number 1 stands for the character Way001 and the event WayEvent001, and nothing happens once
// WayEvent001Complete is set.
void meetWanderer(int number)
{
    const std::string event = fmt::format("WayEvent{:03}", number);
    if (!hasFlag(event + "Complete"))
        beckon(fmt::format("Way{:03}", number), event);
}

void fireIf(bool due, const char* event)
{
    if (due)
        eventControl().CheckEvent(event);
}

bool isInterstitialDue()
{
    constexpr float interval = 120, leadTime = 2;
    // If GetLastInterSec gives 117, then 119 < 120 is too soon; 118 gives 120, which is not. While
    // showInterOnceFlg is false the interval does not count at all.
    const bool tooSoon =
        AdManager::Instance().GetLastInterSec() + leadTime < interval && Pro::Instance().showInterOnceFlg;
    return !AdManager::Instance().IsSinsaMode() && !tooSoon;
}

} // namespace

void GameMain::ChangeArea(std::string _AreaID, Ref<EventObject> _AreaEvent, bool _AreaName, bool Sound, bool Save)
{
    // Turned away before anything is touched, so the last area, the fish and the save stay as they
    // were.
    if (_AreaID == "Area26" && !hasAnyFlag({"BoatEvent003-4", "BoatEvent003Complete"}))
        return;
    UIHeader& header = *ui().m_Header;
    if (_AreaName)
        header.ShowAreaName(_AreaEvent->m_EventName);
    // The event is read even when no name is to be shown, so _AreaEvent must not be empty. GetArea
    // returns an empty Ref for a name it does not find.
    header.m_MiniMap->UpdateAreaName(_AreaEvent->m_EventName);
    header.m_MiniMap->CheckMapIcons();

    ChangeAreaEvent(_AreaID);
    start(ChangeAreaEffect(_AreaID));
    // Has to precede ChangeAreaFish, which takes the area from here and would otherwise choose the
    // fish of the one just left.
    playerData().SetLastAreaID(_AreaID);
    ChangeAreaFish();
    ChangeAreaAnimations(_AreaID, neighbourOf(_AreaID));
    CheckQuestActive(_AreaID);
    eventControl().m_IsAreaCautionActive = true;
    // Area26, for example, leaves the flag CheckArea26, which ChangeAreaEvent looks for on arrival
    // in AreaEX5.
    if (isOpen(visitGates, _AreaID))
        playerData().AddEventFlag("Check" + _AreaID);
    if (Sound)
        gameManager().ChangeAreaBGM(_AreaEvent->m_Value.at(0));
    showMapsOf(_AreaID);
    switchFishingLimits(_AreaID);

    // A closed gate ends the arrival here, whatever Save says. The steps above have all been done
    // by then, so the area works but is not saved.
    if (!isOpen(saveGates, _AreaID))
        return;
    fireIf(_AreaID == "Area22" && !hasFlag("CheckShioEvent02"), "MainStoryShark006#");
    if (Save) {
        // The position is noted before the state is written, so that the save can include it.
        playerData().SetLastPosition();
        saveData().SaveAllState();
    }
}

// Called on each arrival, so what should not repeat is held back by flags. An area without a
// branch has no event of its own.
void GameMain::ChangeAreaEvent(std::string_view _AreaID)
{
    if (_AreaID == "Area02") {
        fireIf(hasFlag("TutorialEvent003"), "TutorialEvent004#");
    } else if (_AreaID == "Area11") {
        fireIf(hasFlag("MainStoryRyu003"), "MainStoryRyu004a");
    } else if (_AreaID == "Area15") {
        meetWanderer(1);
        if (!hasFlag("CheckShioEvent01"))
            beckon("Shio03a", "RyuEvent01");
    } else if (_AreaID == "Area18") {
        fireIf(hasFlag("MainStoryManbou003"), "MainStoryManbou004#");
    } else if (_AreaID == "Area20") {
        // The flag that keeps Shio03a beckoning in Area15 while it is missing sends the same
        // character away here once it is set.
        if (hasFlag("CheckShioEvent01"))
            setCast({"Shio03a"}, false);
        if (!hasFlag("CheckShioEvent02"))
            setCast({"Kurofuku06c", "Kurofuku06d"}, true);
    } else if (_AreaID == "Area21") {
        meetWanderer(3);
    } else if (_AreaID == "Area26") {
        setCast({"Breeder01", "Breeder03"}, false);
        setCast({"Breeder01"}, true); // which starts its bubble afresh
        if (hasFlag("FuguOjiEvent002"))
            setCast({"Fugu02"}, false);
        meetWanderer(4);
    } else if (_AreaID == "Area28" || _AreaID == "Area30") {
        beginTideScene();
    } else if (_AreaID == "AreaEX5") {
        // Fires only while the story has not begun: any one of its step flags, or the one for its
        // end, stops it.
        fireIf(!hasAnyFlag({"MainStoryManbou001", "MainStoryManbou002", "MainStoryManbou003", "MainStoryManbou004a",
                            "MainStoryManbou004b", "MainStoryManbou004c", "MainStoryManbou005",
                            "MainStoryManbouComplete"}),
               "MainStoryManbou001#");
        meetWanderer(2);
        if (!hasFlag("CheckArea26"))
            setCast({"Breeder01", "Fugu01"}, false);
    }
}

void GameMain::beginTideScene()
{
    // Both earlier events must be over and no step of this scene may have been reached. The flag
    // added just below is one of those steps, so a second arrival does nothing.
    if (!hasFlag("BoatEvent004Complete") || !hasFlag("CheckShioEvent02")
        || hasAnyFlag({"CheckShioEvent03a", "CheckShioEvent03b", "CheckShioEvent03c", "CheckShioEvent03"}))
        return;
    playerData().AddEventFlag("CheckShioEvent03a");
    setCast({"Kurofuku06a", "Kurofuku06b", "Shio04"}, false);
    beckon("Shio04b", "MainStoryShark07a");
}

void GameMain::ChangeAreaFish()
{
    // Taken from the player data rather than from a parameter, so the fish can be chosen again
    // without an arrival, for instance after a flag has changed.
    const std::string area = playerData().GetLastAreaID();
    const std::string group = fishGroupOf(area);
    m_Fishing->AreaFishActive(group);
    if (group == "Tutorial01c")
        m_Fishing->SpawnerFishActive("Area02", "Area02b");
    // Added to the group chosen above, not put in its place, so Area18 can hold Boss03 and Boss06
    // together.
    if (contains(lastBossWaters, area) && hasFlag("MainStoryLastBoss002"))
        m_Fishing->AreaFishAdd("Boss06");
}

// Only what the player can see goes on moving.
void GameMain::ChangeAreaAnimations(std::string_view _AreaID, std::string_view _Option)
{
    // Boxes of other kinds are passed over. One whose m_CheckEvent is set stays still even in the
    // current area.
    const auto animate = [](const Node& box, bool alive) {
        if (text::containsAny(box.name(), {"Fountain_", "MoneyTree_", "Stage001"})) {
            EventObject& marker = markerOfBox(box);
            setInMotion(marker.node(), alive && !marker.m_CheckEvent);
        }
    };
    // Everything is stopped first and the visible part started again after it, so the area just
    // left needs no handling of its own. The other order would halt what should move.
    for (const Ref<Node>& box : m_BoxList)
        animate(*box, false);
    for (const Ref<Node>& character : m_CharaList)
        character->get<CharaControl>("Chara").holdWanderer(true);

    for (const Ref<MapControl>& map : m_Outside) {
        if (map->m_AreaID != _AreaID && map->m_AreaID != _Option)
            continue;
        for (const auto& box : map->GetBoxObjects())
            animate(*box, true);
        for (const auto& character : map->GetCharaObjects())
            character->get<CharaControl>("Chara").holdWanderer(false);
    }
}

void GameMain::CheckQuestActive(std::string_view _AreaID)
{
    if (!isOpen(questGates, _AreaID))
        return;
    for (const Ref<MapControl>& map : m_Outside) {
        if (map->m_AreaID != _AreaID)
            continue;
        for (const auto& character : map->GetCharaObjects()) {
            // The length test admits names as long as Mob001 and keeps out longer ones such as
            // Mob001a. The mark is only set here, never taken back.
            if (text::contains(character->name(), "Mob") && character->name().size() == std::strlen("Mob001"))
                character->get<EventObject>("Chara/Event").m_QuestActive = true;
        }
    }
}

void GameMain::showMapsOf(std::string_view areaId)
{
    // The list holds names of map nodes, not area IDs. An area without a list shows nothing new,
    // and maps already shown are not hidden here.
    const Shared<Strings> names = AreaData::m_Instance->GetAreaLoad(areaId);
    for (const Ref<MapControl>& map : m_Outside) {
        if (names && contains(*names, map->name()))
            map->node().child("TileMap").show();
    }
}

// Four areas bar casting into a neighbour's water while the player is in them. Their maps stand at fixed places in
// m_Outside.
void GameMain::switchFishingLimits(std::string_view areaId)
{
    const auto limitAt = [this](size_t place) -> Node& {
        return m_Outside.at(place)->node().child("TileMap/Base/FishingLimit");
    };
    // All four are hidden before one is shown, so at most one limit stands at a time. Arriving in
    // Area10 leaves only the one at place 12, and an unlisted area leaves none.
    for (const auto& [area, place] : fishingLimits)
        limitAt(place).hide();
    for (const auto& [area, place] : fishingLimits) {
        if (area == areaId)
            limitAt(place).show();
    }
}

Routine GameMain::FastTravel(std::string _Name)
{
    // Event mode lasts for the whole journey and is lifted in the last line. The pig's own update
    // stands still as long as m_IsEvent is set.
    eventControl().ChangeEventMode(true);
    popups().WarpEnsyutsu(true, isInterstitialDue());
    for (const Ref<MapControl>& interior : m_Inside) {
        if (interior->node().isShown())
            leaveHouse(interior->node().get<EventObject>().m_ID);
    }
    player().node().setPosition(GetPlayerRespawnPoint(_Name));
    // Awaited because the pig's warp depends on it: WarpFollower reads the player's position and
    // stops early if the player is still afloat.
    co_await SetBoatOff();

    // Started without waiting, so the pig fades in while the books close and the area changes.
    start(player().m_Pig->WarpFollower(true));
    ui().m_Book->CloseBookFish();
    ui().m_Book->CloseBook();
    // The warp does not clear the pause that resting or hiding leaves behind, so it is cleared
    // here to let the pig follow again.
    player().m_Pig->m_PauseMove = false;
    ChangeArea(_Name, GetArea(_Name), true, true, true);
    co_await seconds(2);

    Pro::Instance().InterStitialMode = true;
    Pro::Instance().ShowInterNow("FastTravel");
    co_await seconds(1);
    popups().WarpEnsyutsu(false);
    eventControl().ChangeEventMode(false);
}
