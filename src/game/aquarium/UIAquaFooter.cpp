/*
 * Runs the bottom bar of the tank view: one of five menus is open at a time, and the decoration
 * menu adds tabs of paged icons. Each tab has a shelf with its icons and page, and m_tab says
 * which shelf paging and marking act on. Init fills the theme, back and floor shelves; the
 * accessory shelf is rebuilt from the player's stock when the menu opens or the stock changes. A
 * click on an icon is passed to ui() with the icon itself.
 */
#include "game/aquarium/UIAquaFooter.h"

#include "data/GameConstant.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaRules.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/UIAquaCustomizeObject.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/Widgets.h"

#include <fmt/format.h>

namespace {

constexpr int pageSize = GameConstant::UI_CUSTOMIZEICON_LIMIT;

// A locked button keeps its shown flag, which belongs to the tank, and its place in the row.
void lockButton(const Node& button, bool locked)
{
    button.get<Button>().setInteractable(!locked);
    button.get<OpacityGroup>().setAlpha(locked ? 0 : 1);
}

// The current tank's button is made unpressable, so the tank already in view can't be picked
// again.
void showCurrent(Button& tankButton, bool current)
{
    showTwin(tankButton.node().child("On"), tankButton.node().child("Off"), current);
    tankButton.setInteractable(!current);
}

} // namespace

void UIAquaFooter::declare(Fields& fields)
{
    FIELD(m_MainMenu);
    FIELD(m_AquaMove);
    FIELD(m_AquaMenu);
    FIELD(m_SellMenu);
    FIELD(m_MoveMenu);
    FIELD(m_NormalMenu);
    FIELD(m_CustomizeMenu);
    FIELD(m_AquaUIoffMenu);
    FIELD(m_CustomizeButton);
    FIELD(m_FishListButton);
    FIELD(m_SellFishButton);
    FIELD(m_MoveFishButton);
    FIELD(m_SellButton);
    FIELD(m_SellButtonOff);
    FIELD(m_MoveButton);
    FIELD(m_MoveButtonOff);
    FIELD(m_AquaPullIcon);
    FIELD(m_AquaNameLabel);
    FIELD(m_AquaCountLabel);
    FIELD(m_AquaNextButton);
    FIELD(m_AquaPrevButton);
    FIELD(m_AquaButtons);
    FIELD(m_AquaLocks);
    FIELD(m_CustomizeMenuList);
    FIELD(m_MenuList);
    FIELD(m_ArrowButtons);
    FIELD(m_AquaButton);
    FIELD(m_DeleteButton);
    FIELD(m_CompleteButton);
    FIELD(m_EnterButton);
    FIELD(m_DeleteEnterButton);
    FIELD(m_CustomizeLimit);
    FIELD(m_BottomCustomizeLine);
}

// Call this once: the icons are added without clearing the shelves, so a second call would double
// them.
void UIAquaFooter::Init()
{
    CreateThemeIcon("Theme", Theme);
    CreateThemeIcon("Back", Back);
    CreateThemeIcon("Floor", Floor);
}

void UIAquaFooter::AquaNameChange(const std::string& name)
{
    m_AquaNameLabel->setText(name);
}

void UIAquaFooter::AquaCountChange(int count, int capacity)
{
    m_AquaCountLabel->setText(aqua::fillText(count, capacity));
}

void UIAquaFooter::AquaButtonChange(int index)
{
    for (int i = 0; i < int(m_AquaButtons.size()); ++i) {
        showCurrent(*m_AquaButtons[i], i == index);
        // This must follow showCurrent, which makes a button pressable whenever it isn't the
        // current one, even if its tank is still shut.
        if (!playerData().m_AquaState.at(i)->m_Unlock)
            m_AquaButtons[i]->setInteractable(false);
    }
}

void UIAquaFooter::AquaMenuShow()
{
    node().get<ClipPlayer>().playForward();
    showTwin(*m_AquaPullIcon.at(0), *m_AquaPullIcon.at(1), false);
}

void UIAquaFooter::AquaMenuClose()
{
    node().get<ClipPlayer>().playBackward();
    showTwin(*m_AquaPullIcon.at(0), *m_AquaPullIcon.at(1), true);
}

// The menu must be one of the five members, since it is recognised by address; a different node
// would leave all five hidden.
void UIAquaFooter::showMenu(const Node& menu)
{
    for (const Ref<Node>& mode : {m_MainMenu, m_SellMenu, m_MoveMenu, m_NormalMenu, m_CustomizeMenu})
        mode->setShown(mode.get() == &menu);
    // These follow the flags just set in the loop, so they have to come after it.
    m_AquaMove->setShown(m_MainMenu->isShown());
    m_AquaMenu->setShown(m_MainMenu->isShown());
    gameManager().showTankFloor(m_CustomizeMenu->isShown());
}

void UIAquaFooter::ChangeCustomizeMenu()
{
    // The menu opens on the first page of each tab. The accessories are rebuilt before a tab is
    // chosen, so that paging counts the current stock.
    for (Shelf& shelf : m_shelves)
        shelf.page = 0;
    UpdateAccessoryIcon();
    ChangeBackTab();
    showMenu(*m_CustomizeMenu);
}

void UIAquaFooter::ListMenuButtonActive(bool on)
{
    showTwin(*m_SellButton, *m_SellButtonOff, on);
    showTwin(*m_MoveButton, *m_MoveButtonOff, on);
}

void UIAquaFooter::LockAquaFishListButton(bool locked)
{
    lockButton(*m_FishListButton, locked);
}

void UIAquaFooter::LockAquaSellFishButton(bool locked)
{
    lockButton(*m_SellFishButton, locked);
}

void UIAquaFooter::LockAquaCustomizeButton(bool locked)
{
    lockButton(*m_CustomizeButton, locked);
}

UIAquaCustomizeObject& UIAquaFooter::addIcon(Tab tab, const std::string& id)
{
    Node& made = itemData().GetItemParam(id)->m_Icon.instantiate(&m_MenuList.at(tab)->child("List"));
    auto& icon = made.get<UIAquaCustomizeObject>();
    icon.m_Button->setEnabled(true);
    // The lambda's reference is to the component itself, not to a local variable, so it stays good
    // for as long as the icon exists.
    icon.m_Button->onClick.listen(icon, [&icon] { ui().OnAquaChangeCustomizeItem(icon); });
    m_shelves.at(tab).icons.emplace_back(icon);
    return icon;
}

void UIAquaFooter::CreateThemeIcon(std::string_view category, Tab tab)
{
    for (const Shared<ItemData::ItemParam>& item : itemData().GetItemParams(category)) {
        UIAquaCustomizeObject& icon = addIcon(tab, item->m_ID);
        // A negative state means locked. A locked item with a price shows the coin, one with m_Buy
        // 0 the reward mark; at state 0 or more all three marks are off.
        const bool locked = playerData().CheckItemState(item->m_ID) < 0;
        icon.m_Lock->setShown(locked);
        icon.m_LockCoin->setShown(locked && item->m_Buy != 0);
        icon.m_LockReward->setShown(locked && item->m_Buy == 0);
    }
}

void UIAquaFooter::UpdateAccessoryIcon()
{
    m_MenuList.at(Accessory)->child("List").destroyChildren();
    // The shelf refers to the icons just destroyed, so it is emptied along with the list.
    m_shelves[Accessory].icons.clear();
    Strings owned = playerData().GetAllItemID("Accessory");
    // Ids without item data are dropped here because addIcon uses the item without a check.
    std::erase_if(owned, [](const std::string& id) { return !itemData().GetItemParam(id); });
    std::ranges::sort(owned);
    for (const std::string& id : owned) {
        UIAquaCustomizeObject& icon = addIcon(Accessory, id);
        icon.m_Count->setText(fmt::format("×{}", playerData().CheckItemState(id)));
        // Once the tank has no room for another accessory, the whole shelf shows as locked.
        icon.m_Lock->setShown(gameManager().m_Aqua->isFullOfAccessories());
    }
    m_MenuList[Accessory]->child("Empty").setShown(owned.empty());
}

void UIAquaFooter::EnterCustomizeAccessory()
{
    UpdateAccessoryIcon();
    // A step of 0 keeps the page if it still exists and hides the new icons that belong to other
    // pages.
    ChangePage(0);
}

void UIAquaFooter::changeTab(Tab tab)
{
    // Set first, because ChangePage and markIconsInUse work on the current tab. The page is kept
    // per shelf, so coming back to a tab finds it where it was left.
    m_tab = tab;
    for (int i = 0; i < TabCount; ++i)
        m_MenuList.at(i)->setShown(i == tab);
    ChangePage(0);
    markIconsInUse();
    m_CustomizeLimit->setShown(tab == Accessory && gameManager().m_Aqua->isFullOfAccessories());
}

void UIAquaFooter::ChangePage(int step)
{
    Shelf& shelf = m_shelves.at(m_tab);
    // Taking 1 off the count keeps a full last page from adding an empty one: if a page held 8, 16
    // icons would give 15 / 8 = 1 and 17 would give 2. An empty shelf has last page 0.
    const int count = int(shelf.icons.size()), lastPage = std::max(count - 1, 0) / pageSize;
    shelf.page = std::clamp(shelf.page + step, 0, lastPage); // placing its last accessory takes a page away
    for (int i = 0; i < count; ++i)
        shelf.icons[i]->node().setShown(i / pageSize == shelf.page);
    m_ArrowButtons.at(0)->setShown(shelf.page > 0);
    m_ArrowButtons.at(1)->setShown(shelf.page < lastPage);
}

void UIAquaFooter::markIconsInUse()
{
    const aqua::Tank& tank = gameManager().m_Aqua->tank();
    // Just the three single choices are listed; placed accessories are not marked through this.
    const Strings inUse{tank.m_ThemeID, tank.m_BackID, tank.m_FloorID};
    for (const Ref<UIAquaCustomizeObject>& icon : m_shelves.at(m_tab).icons)
        icon->m_Select->setShown(contains(inUse, icon->name()));
}

void UIAquaFooter::UnlockCustomizeIcon(const std::string& id)
{
    // Searches the open tab alone, so the item's tab must be the current one.
    for (const Ref<UIAquaCustomizeObject>& icon : m_shelves.at(m_tab).icons) {
        if (icon->name() == id)
            icon->m_Lock->hide();
    }
}
