// The stage controller: it knows everything that is placed in the world, and what the player stands at.
// It changes areas and houses, answers triggers, opens unlocks, hands out the stage's rewards and keeps its clock.
#pragma once

#include "base/DateTime.h"
#include "data/master/CapsuleData.h"
#include "data/master/FishData.h"
#include "data/master/ItemData.h"
#include "engine/scene/Component.h"
#include "game/economy/QuestData.h"

#include <optional>

class BuildingControl;
class CharaControl;
class EffectControl;
class EventObject;
class FishSpawner;
class FishingControl;
class MapControl;
class QuestControl;
class ShopControl;
class TextControl;

class GameMain : public Component {
public:
    using Nodes = std::vector<Ref<Node>>;

    Ref<TextControl> m_Text;
    Ref<FishingControl> m_Fishing;
    Ref<ShopControl> m_Shop;
    Ref<QuestControl> m_Quest;
    Ref<EffectControl> m_Effect;

    // The world. Saves know characters and boxes by their place in these lists.
    std::vector<Ref<MapControl>> m_Outside, m_Inside;
    Nodes m_CharaList, m_BoxList, m_HouseList, m_ShopList, m_EventObjectList;
    Nodes m_AreaList, m_PlayerRespawnList, m_FishSpawnerList, m_UnLockList, m_UnLockTileList;
    Ref<Node> m_HouseObject; // of the aquarium building
    std::vector<Ref<BuildingControl>> m_PlayerBuildingList;

    // The last thing of each kind that the player touched. Walking away clears none of them.
    Ref<Node> m_EventTarget, m_UnlockTarget, m_TextTarget, m_CheckTarget, m_BuildingTarget;
    Ref<Node> m_RewardTarget; // the box, field, tree or fountain last offered

    bool m_IsInside = false;
    bool m_Check = false; // within the wall layer, where the player neither boards nor lands
    std::string m_UseItemID;
    std::string m_AreaEffect = "None";         // or "Rain", "Snow", "Smoke"
    Shared<ItemData::ItemParam> m_Milk, m_Egg; // what the cow and the chicken give

    // Set-up and the clock (GameMain.cpp)
    void InitStage(); // before the save is loaded
    void Init();      // after it
    void MainUpdate();
    void CheckUpdate();   // the app is back in front
    void drawFarmGoods(); // m_Milk and m_Egg
    // Each offers one accessory a day out of its first few, which the preferences keep under its name.
    static constexpr std::pair<const char*, int> dailyAccessoryShops[] = {
        {"FancyShop_91", 8}, {"FancyShop_92", 9}, {"FancyShop_93", 8}};
    void RandomSelectAcc();
    void drawDailyPick(const std::string& pool);

    // Lookups by exact name (GameMainLookups.cpp). What is not found is an empty Ref.
    Ref<EventObject> GetArea(std::string_view _ID) const;
    Ref<Node> GetCharaObject(std::string_view _Name) const;
    Ref<Node> GetEventObject(std::string_view _Name) const;
    Ref<Node> GetBoxObject(std::string_view _Name) const;
    Ref<Node> GetHouseObject(std::string_view _Name) const;
    Ref<Node> GetShopObject(std::string_view _Name) const;
    Ref<Node> GetInside(std::string_view _ID) const;
    Nodes GetAllCharaObject(std::string_view partOfName) const;
    Nodes GetUnlockObject(std::string_view _Name) const;
    Vec2 GetPlayerRespawnPoint(std::string_view _AreaID) const; // for the player's node
    Ref<FishSpawner> GetFishSpawner(std::string_view _SpawnerID) const;
    std::vector<Ref<FishSpawner>> GetFishSpawnerList(std::string_view _AreaID) const;
    static EventObject& markerOfBox(const Node& box); // of any entry of m_BoxList

    // What the player walks into (GameMainTriggers.cpp) and examines (GameMainExamine.cpp)
    void TriggerObject(Node& _Target, std::string_view _Trigger);
    void EnterEvent(Node& _Target);
    void ExitEvent(Node& _Target);
    void TargetChecking(const std::string& _Target);
    void ShowText(const std::string& _TextID); // a conversation with nobody
    void ShowCapsuleMenu(const std::string& _Target);

    // Areas (GameMainAreas.cpp), weather (GameMainWeather.cpp) and houses (GameMainHouses.cpp)
    void ChangeArea(std::string _AreaID, Ref<EventObject> _AreaEvent, bool _AreaName, bool Sound, bool Save);
    void beginTideScene(); // if the fog has been crossed and Shio is still waiting
    void ChangeAreaFish();
    // The areas that bar casting, and the place of each one's map in m_Outside.
    static constexpr std::pair<std::string_view, size_t> fishingLimits[] = {
        {"Area02", 4}, {"Area10", 12}, {"Area22", 24}, {"AreaEX2", 11}};
    void CheckQuestActive(std::string_view _AreaID);
    Routine FastTravel(std::string _Name);
    Routine ChangeAreaEffect(std::string _AreaID);
    Routine StopAreaEffect();
    Routine ChangeInside(std::string _TargetName, bool _Sound);
    Routine ChangeOutside(std::string _TargetName, bool _Sound);

    // Unlocks, which act on m_UnlockTarget, and the boat (GameMainUnlocks.cpp)
    Routine UnlockAreaAnimation(bool _Save, bool _UseMoney);
    void UnlockArea(bool _Save, bool _UseMoney);
    Routine SetBoatRide(); // with the hop; walking out onto the water boards without it (PlayerControl)
    Routine SetBoatOff();
    void SetBoatOffNoAnime(); // the hop goes on by itself

    // Rewards, which act on m_RewardTarget (GameMainRewards.cpp)
    static constexpr int fountainDiamonds = 30;
    static int moneyTreeCoins();
    static void showYield(Node& marker, bool shown);    // the coins or diamonds of a tree or fountain
    static void setInMotion(Node& marker, bool moving); // its clip and its spray
    Routine OpenBox();
    Routine GetHarvest();
    Routine GetMoneyTree();
    Routine GetDiaFountain();

    // Talking, item use and deliveries (economy/GameMainDeliveries.cpp)
    void ShowText(); // to m_TextTarget
    void NextText();
    void EnterItem(); // uses m_UseItemID
    Routine ShowItemDeliveryMenu(Strings _ItemIDs, int _Limit);
    void ItemDeliveryMenuEnter();
    void CloseItemDeliveryMenu();
    void ShowFishDeliveryMenu(const std::string& _FishID, int _Limit);
    void ShowFishDeliveryMenu(const Strings& _QuestValue, QuestData::QuestType _Type);
    void ShowFishDeliveryMenu(); // for a donation
    void FishDeliveryMenuEnter();
    void CloseFishDeliveryMenu();

    // Capsule machines, which act on m_CheckTarget (economy/GameMainCapsules.cpp)
    Routine EnterCapsule();
    void ShowCapsuleResult(const CapsuleData::CapsuleItemParam& _SelectItem);
    void CloseCapsuleResult();
    void CloseCapsuleMenu();
    void ShowCapsuleLineUp01();
    void ShowCapsuleLineUp02();
    void CloseCapsuleLineUp01();
    void CloseCapsuleLineUp02();

    // The aquarium building (economy/GameMainBuilding.cpp)
    void BuildingShow();
    void ShowBuildingMenu(int _Num);
    void CloseBuildingMenu(int _Num);
    void CreateFishList();
    Routine DestroyFishList(std::string _GUID);
    void DestroyAllFishList();
    Routine AddFishEnter();
    Routine FishRegAnimation(Records<FishData::FishParam> _FishParams);
    Routine AddMoneyEnter();
    Routine GetCoin();

    void declare(Fields& fields) override;

private:
    void InitFishSpawner();
    void updateBuildings();
    void updateClock();
    void showCountdown(TimeSpan toBoundary, bool morning);
    std::vector<Ref<EventObject>> dailyMarkers() const;

    void crossLayer(const Node& layer, bool entering);
    void meetCharacter(Node& marker, bool entering);
    void touchDoor(Node& door, bool entering);
    void offerToEnter(const EventObject& building);
    void offerToExamine(const EventObject& thing);
    void withdrawButton(const Node& owner);
    void enterItemBox(const EventObject& marker);
    void enterUnlock(EventObject& marker);
    void exitUnlock(const EventObject& marker);

    bool examineFixture(const std::string& id);
    bool pickUp(const std::string& id);

    void ChangeAreaEvent(std::string_view _AreaID);
    void ChangeAreaAnimations(std::string_view _AreaID, std::string_view _Option);
    void showMapsOf(std::string_view areaId);
    void switchFishingLimits(std::string_view areaId);

    Routine changeWeather(std::string weather);
    Routine fadeWeatherOut();
    void finishWeatherStop();

    void setIndoors(bool indoors);
    void leaveHouse(const std::string& house);

    static std::optional<int> priceRowOf(int place);
    void _LoadUnlockPrice();
    void CheckUnloked();
    void fadeBarrier(Node& marker);

    Records<ItemData::ItemParam> takeBoxReward(const EventObject& box);

    bool m_fishListIsForQuest = false;
    float m_UpdateBuildingCoinKeikaTime = 0;
    bool m_CheckTimerHalf = false, m_CheckTimerFull = false; // the noon and the midnight reset have run
    Ref<Node> m_buttonOwner;                                 // what the footer's button was last offered for
    RoutineHandle m_weatherChange, m_weatherStop;
    std::vector<Ref<CharaControl>> m_charaControls; // of m_CharaList, in its order, found at the first update
};
