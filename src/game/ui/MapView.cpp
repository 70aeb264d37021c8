/*
 * Places two kinds of icon on the map picture. Pins exist from the start and are placed and shown
 * once their area is discovered, while marks are cloned from named originals and kept in
 * m_MapIcons until DeleteIcon. Both go through GetMarkPosition, so they share one scale.
 */
#include "game/ui/MapView.h"

#include "base/Log.h"
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Fields.h"
#include "game/Hubs.h"
#include "game/stage/GameMain.h"
#include "game/ui/MapPin.h"
#include "game/ui/Widgets.h"

Vec2 MapView::GetMarkPosition(Vec2 _Position) const
{
    // Scales about the origin: a point at half of STAGE_MAP_SIZE lands at half of the picture's
    // size.
    return _Position * m_pictureSize / GameConstant::STAGE_MAP_SIZE;
}

void MapView::CreateIcon(const std::string& _TargetID, const std::string& _IconID, Vec2 _Position)
{
    addIcon(_TargetID, _IconID, _Position);
}

Node* MapView::addIcon(const std::string& id, const std::string& kind, Vec2 position)
{
    const auto original =
        std::ranges::find_if(m_MapIconObjects, [&](const Ref<Node>& icon) { return icon->name() == kind; });
    if (original == m_MapIconObjects.end()) {
        logWarning("ID Not Found");
        return nullptr;
    }
    Node& icon = (*original)->clone(m_MapBase.get());
    icon.setName(id);
    icon.setLocalPosition(GetMarkPosition(position));
    m_MapIcons.emplace_back(icon);
    return &icon;
}

// The id is taken by value, since a coroutine can outlive a caller's temporary.
Routine MapView::DeleteIcon(std::string _ID)
{
    for (const Ref<Node>& icon : m_MapIcons) {
        if (icon && icon->name() == _ID)
            icon->destroy();
    }
    // The references to destroyed icons are swept out a frame later. Until then the list can hold
    // empty ones, which is why the loop above tests each icon first.
    co_await nextFrame();
    std::erase_if(m_MapIcons, [](const Ref<Node>& icon) { return !icon; });
}

void MapView::forEachPin(const std::function<void(MapPin&)>& visit) const
{
    for (const auto* pins : {&m_ShopIcons, &m_DiaCoinIcons, &m_VegiIcons}) {
        for (const Ref<MapPin>& pin : *pins)
            visit(*pin);
    }
}

void MapView::CheckMapIcons()
{
    forEachPin([this](MapPin& pin) {
        // A pin that is already shown is skipped, so it is located only when it first appears.
        if (pin.node().isShown() || !pin.isDiscovered())
            return;
        pin.node().setLocalPosition(GetMarkPosition(pin.locate()));
        pin.node().show();
    });
}

void MapView::GetCheck() const
{
    forEachPin(&MapPin::showIfTaken);
}

void MapView::showHome(Node& house, Node& aquarium) const
{
    for (Node* icon : {&house, &aquarium})
        icon->setLocalPosition(GetMarkPosition(gameMain().m_HouseObject->position()));
    showTwin(aquarium, house, playerData().m_BuildingState.at(0)->m_MoneyLevel >= 1);
}

void MapView::declare(Fields& fields)
{
    FIELD(m_MapBase);
    FIELD(m_Mark);
    FIELD(m_ShopIcons);
    FIELD(m_DiaCoinIcons);
    FIELD(m_VegiIcons);
    FIELD(m_MapIconObjects);
}
