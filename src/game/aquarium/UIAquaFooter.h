// The bottom of the tank view: the tank's name and menu, the buttons of each mode, and the decoration menu.
// Some buttons stay locked until a tutorial has taught them.
#pragma once

#include "engine/scene/Component.h"

#include <array>

class Button;
class Label;
class UIAquaCustomizeObject;

class UIAquaFooter : public Component {
public:
    Ref<Node> m_MainMenu, m_AquaMove, m_AquaMenu;
    Ref<Node> m_SellMenu, m_MoveMenu, m_NormalMenu, m_CustomizeMenu;
    Ref<Node> m_AquaUIoffMenu; // shown while the rest is hidden for watching
    Ref<Node> m_CustomizeButton, m_FishListButton, m_SellFishButton, m_MoveFishButton;
    Ref<Node> m_SellButton, m_SellButtonOff, m_MoveButton, m_MoveButtonOff;

    std::vector<Ref<Node>> m_AquaPullIcon; // while the tank menu is down; while it is up
    Ref<Label> m_AquaNameLabel, m_AquaCountLabel;
    Ref<Node> m_AquaNextButton, m_AquaPrevButton;
    std::vector<Ref<Button>> m_AquaButtons; // named "1" to "10", with the children "On" and "Off"
    std::vector<Ref<Node>> m_AquaLocks;

    Ref<Node> m_CustomizeMenuList;
    std::vector<Ref<Node>> m_MenuList;     // a page for each tab, with its icons under "List"
    std::vector<Ref<Node>> m_ArrowButtons; // back, forward
    Ref<Node> m_AquaButton, m_DeleteButton, m_CompleteButton, m_EnterButton, m_DeleteEnterButton;
    Ref<Node> m_CustomizeLimit, m_BottomCustomizeLine;

    void Init();
    void AquaNameChange(const std::string& name);
    void AquaCountChange(int count, int capacity);
    void AquaButtonChange(int index);
    void AquaMenuShow();
    void AquaMenuClose();

    void ChangeMainMenu() { showMenu(*m_MainMenu); }
    void ChangeSellMenu() { showMenu(*m_SellMenu); }
    void ChangeMoveMenu() { showMenu(*m_MoveMenu); }
    void ChangeNormalMenu() { showMenu(*m_NormalMenu); }
    void ChangeCustomizeMenu();
    void ListMenuButtonActive(bool on);
    void LockAquaSellFishButton(bool locked);
    void LockAquaFishListButton(bool locked);
    void LockAquaCustomizeButton(bool locked);

    void ChangeThemeTab() { changeTab(Theme); }
    void ChangeBackTab() { changeTab(Back); }
    void ChangeFloorTab() { changeTab(Floor); }
    void ChangeAccessoryTab() { changeTab(Accessory); }
    void ChangePage(int step);
    void markIconsInUse();
    void UnlockCustomizeIcon(const std::string& id);
    void EnterCustomizeAccessory(); // after the stock of accessories has changed

    void declare(Fields& fields) override;

private:
    enum Tab { Theme, Back, Floor, Accessory, TabCount };
    struct Shelf {
        std::vector<Ref<UIAquaCustomizeObject>> icons;
        int page = 0;
    };

    void showMenu(const Node& menu);
    UIAquaCustomizeObject& addIcon(Tab tab, const std::string& id);
    void CreateThemeIcon(std::string_view category, Tab tab);
    void UpdateAccessoryIcon();
    void changeTab(Tab tab);

    std::array<Shelf, TabCount> m_shelves;
    Tab m_tab = Back;
};
