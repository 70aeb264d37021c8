#include "game/stage/MapControl.h"

#include "engine/scene/Fields.h"
#include "game/events/EventObject.h"
#include "game/stage/CharaControl.h"

namespace {

MapControl::Nodes childrenOf(const Node* parent)
{
    return parent ? MapControl::Nodes(parent->children().begin(), parent->children().end()) : MapControl::Nodes();
}

} // namespace

void MapControl::declare(Fields& fields)
{
    FIELD(m_AreaID);
}

void MapControl::onCreated()
{
    m_CharaObjects = GetCharaObjects();
}

MapControl::Nodes MapControl::GetCharaObjects() const
{
    return childrenOf(&node().child("Characters"));
}

MapControl::Nodes MapControl::GetEventObjects() const
{
    return childrenOf(node().find("Event"));
}

MapControl::Nodes MapControl::GetHouseObjects() const
{
    Nodes houses = childrenOf(&node().child("Objects"));
    std::erase_if(houses, [](const Ref<Node>& object) { return !object->find("Inside"); });
    return houses;
}

MapControl::Nodes MapControl::GetShopObjects() const
{
    Nodes shops = childrenOf(&node().child("Objects"));
    std::erase_if(shops, [](const Ref<Node>& object) { return !text::contains(object->name(), "Shop"); });
    return shops;
}

MapControl::Nodes MapControl::GetBoxObjects() const
{
    return childrenOf(&node().child("Box"));
}

MapControl::Nodes MapControl::GetAreaObjects() const
{
    return childrenOf(&node().child("TileMap/Area"));
}

MapControl::Nodes MapControl::GetUnlockObjects() const
{
    return childrenOf(node().find("TileMap/Unlock"));
}

void MapControl::CheckEvent()
{
    for (const Ref<Node>& character : m_CharaObjects) {
        if (text::contains(character->name(), "Mob"))
            character->get<CharaControl>("Chara").m_Event->m_CheckEvent = true;
    }
}
