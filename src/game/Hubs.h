// Short ways to the hubs of the running game scene. Each is a fault when there is no such scene.
// Only the types' names are declared here: include the header of whatever you call.
#pragma once

#include <initializer_list>
#include <string_view>

class EventControl;
class FishData;
class GameMain;
class GameManager;
class ItemData;
class MainScene;
class PlayerControl;
class PlayerData;
class SaveDataControl;
class UIManager;
class UIPop;

GameManager& gameManager();
GameMain& gameMain();
MainScene& mainScene();
PlayerControl& player();
EventControl& eventControl();
UIManager& ui();
UIPop& popups();

PlayerData& playerData();
SaveDataControl& saveData();
FishData& fishData();
ItemData& itemData();

// The player's event flags.
bool hasFlag(std::string_view flag);
bool hasAnyFlag(std::initializer_list<std::string_view> flags);
