// The aquarium: the ten tanks, with their fish, food and decorations.
// It changes the player's data at once and never saves. "The tank" is the one shown, or shown last.
#pragma once

#include "data/player/PlayerData.h"
#include "engine/scene/Template.h"

class AquaControl;
class FishControl;
class Particles;
class UIAquaAccessoryControl;
class UIAquaCustomizeObject;
struct TextEntry;

class GameAqua : public Component {
public:
    std::vector<Ref<AquaControl>> m_AquaList;
    std::vector<Ref<Node>> m_ThemeList, m_BackList, m_FloorList; // each named after its item
    Template m_AccSmoke;

    int m_AquaNum = 0;   // the tank shown
    int m_MoveNum = 0;   // the tank that the selected fish go to
    int m_UnlockNum = 0; // the tank on offer
    int m_SellMoney = 0, m_SellBonus = 0;
    std::string m_CustomizeUnlockTarget;
    Ref<UIAquaAccessoryControl> m_TempAccessory; // being placed, and not yet confirmed

    PlayerData::PlayerAquaState& tank() const;
    AquaControl& view() const;

    void InitFirst();
    void InitFirstItems(); // grants the themes, backs and floors that a new game starts with
    void Init();
    void AquaUpdate();
    void AquaShow() { AquaChange(m_AquaNum); }
    void AquaClose();
    void AquaChange(int index);
    void AquaChangeNext();
    void AquaChangePrev();
    void ChangeAquaName();
    void UpdateUnlockAqua(int index);
    void UnlockAquaEnter();

    // The list, selling and moving (GameAquaFish.cpp)
    void CreateFishList();
    void UpdateFishList(bool check); // grows the listed fish too; `check` makes their rows selectable
    void DestroyFishList(const std::string& guid);
    void DestroyAllFishList();
    void AllRemoveFishList(const std::string& guid);
    void UpdateFishSellMoney();
    void FishSellEnter();
    void UpdateMoveState();
    void FishMoveEnter();

    // Growth and food (GameAquaFood.cpp). Every fish grows by the times and the food of the tank shown.
    void FishGrowingUp(const std::string& guid);
    void AllFishGrowingUp();
    void FoodEnter(const std::string& itemId);
    void CheckAquaFood();
    void CheckAquaFoodFish(FishControl& fish);
    void UpdateFoodState();

    // Decorating (GameAquaCustomize.cpp)
    void ChangeCustomizeItem(const std::string& id);
    void ShowCustomizeUnlockPop(const UIAquaCustomizeObject& icon);
    void UnlockCustomizeEnter01(); // free
    void UnlockCustomizeEnter02(); // for diamonds
    bool isFullOfAccessories() const;
    void ShowCustomizeAccessory(const std::string& id); // "Move" only rearranges those that are there
    void CloseCustomizeAccessory();
    void EnterCustomizeAccessory();
    void UpdateAquaAccessory();
    void ResetAccessoryLayer(int order);
    void ShowDeleteCustomizeAccessory();
    void CloseDeleteCustomizeAccessory();
    void EnterDeleteCustomizeAccessory();
    Routine RemoveAccessory(Ref<Node> accessory);

    void declare(Fields& fields) override;

private:
    Routine setUp();
    int lastReachableTank() const;
    void showTankControls();
    void EnterName();

    void takeSelectionOut();
    void addGrowthMark(const std::string& guid);
    void FoodTimer();

    void showDecorations();
    void restoreAccessories(int index);
    Routine CreateAccessory(std::string id);
    UIAquaAccessoryControl& makeAccessory(const std::string& id, AquaControl& tankView);
    void showArranging(Node& layer, bool arranging);
    void showAccessoryCount();

    Ref<Node> m_scenery; // the light, bubbles and decorations that all tanks share
    Ref<Particles> m_flakes;
    Template m_accessory;
    std::shared_ptr<const TextEntry> m_Keyboard;
    RoutineHandle m_placing;
    bool m_ready = false;
};
