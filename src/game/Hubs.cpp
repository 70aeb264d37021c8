/*
 * Each accessor follows a static instance pointer, or a member of the game manager or UI manager,
 * and returns a reference. None of them tests the pointer or keeps the result, so each call sees
 * the current object. The flag helpers ask the player's data in the same way.
 */
#include "game/Hubs.h"

#include "data/player/PlayerData.h"
#include "game/events/EventControl.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/MainScene.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"

GameManager& gameManager()
{
    return *GameManager::m_Instance;
}

GameMain& gameMain()
{
    return *gameManager().m_Main;
}

MainScene& mainScene()
{
    return *MainScene::m_Instance;
}

PlayerControl& player()
{
    return *gameManager().m_Player;
}

EventControl& eventControl()
{
    return *EventControl::m_Instance;
}

UIManager& ui()
{
    return *UIManager::m_Instance;
}

UIPop& popups()
{
    return *ui().m_Pop;
}

PlayerData& playerData()
{
    return *PlayerData::m_Instance;
}

SaveDataControl& saveData()
{
    return *gameManager().m_Save;
}

FishData& fishData()
{
    return *FishData::m_Instance;
}

ItemData& itemData()
{
    return *gameManager().m_Item;
}

bool hasFlag(std::string_view flag)
{
    return playerData().CheckEventFlag(flag);
}

bool hasAnyFlag(std::initializer_list<std::string_view> flags)
{
    // Stops at the first flag that is set; an empty list gives false.
    return std::ranges::any_of(flags, hasFlag);
}
