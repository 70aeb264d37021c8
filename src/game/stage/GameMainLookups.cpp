/*
 * Finds the stage's nodes and their components by name or id in the lists that GameMain holds. A
 * search for one object by name gives null if nothing matches, and a search for several gives an
 * empty list, so callers have to allow for both. The lists themselves are left unchanged.
 */
#include "base/Log.h"
#include "data/master/AreaData.h"
#include "game/events/EventObject.h"
#include "game/fishing/FishSpawner.h"
#include "game/stage/GameMain.h"
#include "game/stage/MapControl.h"
#include "game/stage/PlayerControl.h"

namespace {

// With duplicate names the first in list order wins. The projection returns a reference, so no
// name is copied during the search.
Ref<Node> named(const GameMain::Nodes& nodes, std::string_view name)
{
    const auto found = std::ranges::find(nodes, name, [](const Ref<Node>& node) -> auto& { return node->name(); });
    return found == nodes.end() ? nullptr : *found;
}

template <class Test>
GameMain::Nodes allNamed(const GameMain::Nodes& nodes, Test fits)
{
    GameMain::Nodes found;
    std::ranges::copy_if(nodes, std::back_inserter(found), [&](const Ref<Node>& node) { return fits(node->name()); });
    return found;
}

} // namespace

Ref<EventObject> GameMain::GetArea(std::string_view _ID) const
{
    const Ref<Node> area = named(m_AreaList, _ID);
    return area ? &area->get<EventObject>() : nullptr;
}

Ref<Node> GameMain::GetCharaObject(std::string_view _Name) const
{
    return named(m_CharaList, _Name);
}

Ref<Node> GameMain::GetEventObject(std::string_view _Name) const
{
    return named(m_EventObjectList, _Name);
}

Ref<Node> GameMain::GetBoxObject(std::string_view _Name) const
{
    return named(m_BoxList, _Name);
}

Ref<Node> GameMain::GetHouseObject(std::string_view _Name) const
{
    return named(m_HouseList, _Name);
}

Ref<Node> GameMain::GetShopObject(std::string_view _Name) const
{
    return named(m_ShopList, _Name);
}

// Compares the id in the interior's EventObject, not its node name. GetHouseObject goes by node
// name, so a house and its interior belong together only if that name and this id are equal.
Ref<Node> GameMain::GetInside(std::string_view _ID) const
{
    for (const Ref<MapControl>& interior : m_Inside) {
        if (interior->node().get<EventObject>().m_ID == _ID)
            return interior->node();
    }
    return nullptr;
}

GameMain::Nodes GameMain::GetAllCharaObject(std::string_view partOfName) const
{
    return allNamed(m_CharaList, [&](const std::string& name) { return text::contains(name, partOfName); });
}

// The whole name has to match here, yet the result is a list, as several nodes may share one name.
GameMain::Nodes GameMain::GetUnlockObject(std::string_view _Name) const
{
    return allNamed(m_UnLockList, [&](const std::string& name) { return name == _Name; });
}

// An area without a point of its own falls back to the first one, so the list must not be empty.
Vec2 GameMain::GetPlayerRespawnPoint(std::string_view _AreaID) const
{
    const Ref<Node> point = named(m_PlayerRespawnList, _AreaID);
    return point ? point->position() - PlayerControl::figureOffset : m_PlayerRespawnList.at(0)->position();
}

Ref<FishSpawner> GameMain::GetFishSpawner(std::string_view _SpawnerID) const
{
    for (const Ref<Node>& group : m_FishSpawnerList) {
        // The first node of that name ends the search, even if it has no FishSpawner and the
        // result is null.
        if (const Node* spawner = group->find(_SpawnerID))
            return spawner->tryGet<FishSpawner>();
    }
    return nullptr;
}

// Keeps the order of the area's ids and leaves out those without a spawner. The log counts the
// ids, so with 5 ids and 4 spawners it says 5.
std::vector<Ref<FishSpawner>> GameMain::GetFishSpawnerList(std::string_view _AreaID) const
{
    std::vector<Ref<FishSpawner>> spawners;
    if (const Shared<Strings> ids = AreaData::m_Instance->GetAreaSpawnList(_AreaID)) {
        logInfo("{} {}", _AreaID, ids->size());
        for (const std::string& id : *ids) {
            if (const Ref<FishSpawner> spawner = GetFishSpawner(id))
                spawners.push_back(spawner);
        }
    }
    return spawners;
}

// The box itself needs an EventObject if the search finds none, since a reference is returned.
EventObject& GameMain::markerOfBox(const Node& box)
{
    EventObject* marker = box.findFirst<EventObject>(Node::Search::All);
    return marker ? *marker : box.get<EventObject>();
}
