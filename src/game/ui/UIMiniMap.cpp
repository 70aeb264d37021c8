/*
 * Keeps the player's mark in place and moves the map beneath it, turning the mark to face the way
 * the player goes.
 */
#include "game/ui/UIMiniMap.h"

#include "data/GameConstant.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/stage/CharaControl.h"
#include "game/stage/PlayerControl.h"

UIMiniMap::UIMiniMap() : MapView(GameConstant::UI_MINIMAP_SIZE) {}

void UIMiniMap::UpdateMapPosition(Vec2 _Position)
{
    // Moved the opposite way: a player at (30, -12) on the map puts the base at (-30, 12).
    m_MapBase->setLocalPosition(-GetMarkPosition(_Position));
    CheckMarkDir();
    GetCheck();
}

void UIMiniMap::CheckMarkDir()
{
    using enum CharaControl::MoveState;
    // Angles run counterclockwise from down, so 90 faces right.
    switch (player().m_Direction) {
    case Up: m_Mark->setLocalRotation(180); break;
    case Down: m_Mark->setLocalRotation(0); break;
    case Left: m_Mark->setLocalRotation(-90); break;
    case Right: m_Mark->setLocalRotation(90); break;
    // Standing still keeps the last direction.
    case None:
    case Wait: break;
    }
}

void UIMiniMap::UpdateAreaName(const std::string& _Name)
{
    m_AreaName->setText(_Name);
}

void UIMiniMap::declare(Fields& fields)
{
    MapView::declare(fields);
    FIELD(m_AreaName);
    FIELD(m_HomeIcon);
    FIELD(m_AquaIcon);
}
