/*
 * Turns taps on the aquarium screens into calls on GameAqua, which keeps the current tank, the
 * chosen destination and the sale totals, and on the header, footer, list and popup widgets that
 * show them. Selling and moving share one path: openList fills the fish list, row taps build up
 * m_SelectItems, a confirmation screen is prepared from that selection, and an enter or cancel
 * handler ends it. Node names carry data here: tank numbers, fish ids, food and decoration ids are
 * read from them, so renaming a node changes what its tap does.
 */
#include "base/Log.h"
#include "base/Number.h"
#include "data/GameConstant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/UIAquaCustomizeObject.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/aquarium/UIAquaFood.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/aquarium/UIAquaHeader.h"
#include "game/aquarium/UIAquaMove.h"
#include "game/aquarium/UIAquaMoveObject.h"
#include "game/aquarium/UIAquaPop.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/MainScene.h"
#include "game/ui/UIManager.h"
#include "shell/SoundManager.h"

namespace {

GameAqua& aquarium()
{
    return *gameManager().m_Aqua;
}

// Row names count tanks from 1 while indexes count from 0, so "Aqua_3" becomes 2.
int tankOfRow(const Node& row)
{
    return number::toInt(text::replace(row.name(), "Aqua_", "")) - 1;
}

// Reads the saved view mode afresh on each call, so the mode has to be changed in the player data
// before this runs.
void applyListStyle()
{
    ui().m_AquaFishList->AquaListChange(playerData().m_SystemState.m_AquaListView);
}

// Shared tail of the three ways to switch tanks: the list gets its view mode back and the food
// state is checked for the tank now current.
void afterTankChange()
{
    applyListStyle();
    aquarium().CheckAquaFood();
}

// Hides or brings back the panels around the tank. Which set is meant depends on whether the main
// or the customize menu is up; m_MainMenu is not switched here, so hiding and showing look at the
// same menu and pick the same set.
void showControls(bool shown)
{
    const UIAquaHeader& header = *ui().m_AquaHeader;
    const UIAquaFooter& footer = *ui().m_AquaFooter;
    const auto panels = footer.m_MainMenu->isShown()
        ? std::vector{header.m_Money, header.m_Dia, header.m_FoodState, footer.m_AquaMenu}
        : std::vector{header.m_Dia02, header.m_CustomizeState, footer.m_CustomizeMenu};
    for (const Ref<Node>& panel : panels)
        panel->setShown(shown);
    footer.m_AquaUIoffMenu->setShown(!shown);
    header.m_UIOff->setShown(shown);
    header.m_UIOn->setShown(!shown);
}

// Common opening of the sell, move and browse lists. The footer's action buttons start off because
// nothing is chosen yet, and m_UIOff stays hidden until OnAquaCloseFishList shows it again.
void openList(const std::string& title, bool selectable)
{
    UIAquaFishList& list = *ui().m_AquaFishList;
    list.AllSelectButtonActive(true);
    list.m_ListTitleLabel->setText(title);
    ui().m_AquaFooter->ListMenuButtonActive(false);
    ui().m_AquaHeader->m_UIOff->hide();
    aquarium().UpdateFishList(selectable);
    list.FishListShow();
    applyListStyle();
}

// Keeps three things in step: the mark on the row, the set of chosen ids, and the footer buttons,
// which are on only while that set has an entry.
void select(const UIAquaFishObject& row, bool on)
{
    UIAquaFishList& list = *ui().m_AquaFishList;
    list.SelectListObjectChange(row.name(), on);
    if (on)
        list.AddSelectItem(row.name());
    else
        list.RemoveSelectItem(row.name());
    ui().m_AquaFooter->ListMenuButtonActive(!list.m_SelectItems.empty());
}

void selectAll(bool on)
{
    UIAquaFishList& list = *ui().m_AquaFishList;
    list.AllSelectButtonActive(!on);
    aquarium().UpdateFishList(true); // which shows "select all" again
    list.SelectListObjectAllChange(on);
    // With an empty list, "select all" picks nothing, so the action buttons stay off.
    ui().m_AquaFooter->ListMenuButtonActive(on && !list.m_MainListItems.empty());
}

// Swaps the move screen with the header and footer. Marks and the confirm button are reset on
// opening as well as on closing, so a destination picked last time cannot be confirmed by mistake.
void showMoveScreen(bool shown)
{
    UIAquaMove& screen = *ui().m_AquaMove;
    screen.MoveSelectAllReset();
    screen.MovePopButtonActive(false);
    screen.node().setShown(shown);
    ui().m_AquaHeader->node().setShown(!shown);
    ui().m_AquaFooter->node().setShown(!shown);
}

void offerTank(int index)
{
    aquarium().UpdateUnlockAqua(index);
    ui().m_AquaPop->m_AquaUnlock->show();
}

// Closes both offers without asking which one is open, then forgets the target. The enter handlers
// therefore run their unlock first, while m_CustomizeUnlockTarget is still set.
void closeDecorationOffer()
{
    ui().m_AquaPop->CloseCustomizeUnlockPop01();
    ui().m_AquaPop->CloseCustomizeUnlockPop02();
    aquarium().m_CustomizeUnlockTarget.clear();
}

} // namespace

void UIManager::OnAquaChangeName()
{
    playSound("enter");
    aquarium().ChangeAquaName();
}

void UIManager::OnAquaMenuChange()
{
    playSound("enter");
    // The first pull icon doubles as the state of the menu: while it shows, the menu is folded and
    // a tap opens it.
    if (m_AquaFooter->m_AquaPullIcon.at(0)->isShown())
        m_AquaFooter->AquaMenuShow();
    else
        m_AquaFooter->AquaMenuClose();
}

// Here the button's name is the bare tank number, so "2" switches to index 1. A disabled button
// does nothing, not even a sound.
void UIManager::OnAquaListSelect(Node& _Button)
{
    if (!_Button.get<Button>().isInteractable())
        return;
    playSound("enter");
    aquarium().AquaChange(number::toInt(_Button.name()) - 1);
    afterTankChange();
}

void UIManager::OnAquaListPrev()
{
    playSound("enter");
    aquarium().AquaChangePrev();
    afterTankChange();
}

void UIManager::OnAquaListNext()
{
    playSound("enter");
    aquarium().AquaChangeNext();
    afterTankChange();
}

void UIManager::OnAquaShowUI()
{
    playSound("enter");
    showControls(true);
}

void UIManager::OnAquaCloseUI()
{
    playSound("enter");
    showControls(false);
}

void UIManager::OnAquaFishViewChange()
{
    playSound("enter");
    // The new mode goes into the player data first, as applyListStyle reads it from there.
    playerData().ChangeAquaListView();
    applyListStyle();
}

void UIManager::OnAquaShowFishList()
{
    playSound("enter");
    m_AquaFooter->ChangeSellMenu();
    openList("売却したい生き物を選んでください", true);
}

void UIManager::OnAquaShowFishList02()
{
    playSound("enter");
    m_AquaFooter->ChangeMoveMenu();
    openList("移動したい生き物を選んでください", true);
    // With a single tank there is no other tank to move fish to. This comes after openList, which
    // also sets the footer's list buttons.
    if (playerData().GetMaxAqua() == 1)
        m_AquaFooter->m_MoveButtonOff->hide();
}

void UIManager::OnAquaShowFishList03()
{
    playSound("enter");
    m_AquaFooter->ChangeNormalMenu();
    // Browsing only: the list is filled with selectable false, unlike the sell and move lists.
    openList("生き物一覧", false);
}

void UIManager::OnAquaCloseFishList()
{
    playSound("enter");
    m_AquaFishList->FishListClose();
    m_AquaFooter->ChangeMainMenu();
    m_AquaHeader->m_UIOff->show();
    // Drops the selection, so that fish chosen for a sale are not carried over into the next list.
    selectAll(false);
}

// Toggles one fish. Rows that are locked or show no check mark ignore the tap.
void UIManager::OnAquaListSelect(UIAquaFishObject& _Self)
{
    if (_Self.m_Lock->isOn() || !_Self.m_Check->isShown())
        return;
    playSound("enter");
    const bool selecting = !m_AquaFishList->CheckSelectListObject(_Self.name());
    select(_Self, selecting);
    _Self.setNameColor(selecting ? GameConstant::FISHING_LIFE_RED : GameConstant::FISHING_LIFE_DEFAULTBLUE);
    if (!selecting)
        m_AquaFishList->AllSelectButtonActive(true);
    // The refresh puts the "select all" button back, so the test for a complete selection has to
    // follow it; the other way round, its result would be overwritten.
    aquarium().UpdateFishList(true);
    if (m_AquaFishList->CheckAllSelectListObject())
        m_AquaFishList->AllSelectButtonActive(false);
}

void UIManager::OnAquaLockChange(Node& _Row)
{
    playSound("enter");
    auto& row = _Row.get<UIAquaFishObject>();
    // The toggle has already flipped when this runs, so isOn() is the new state.
    const bool locked = row.m_Lock->isOn();
    row.m_LockSign->setShown(locked);
    gameManager().UpdateFishLock(row.name(), locked);
    // Without a check mark the row takes no part in a selection, and saving the lock is enough.
    if (!row.m_Check->isShown())
        return;
    // A locked fish may not be sold or moved, so locking takes it out of the selection. Unlocking
    // does not put it back.
    if (locked) {
        m_AquaFishList->AllSelectButtonActive(true);
        select(row, false);
    }
    aquarium().UpdateFishList(true);
}

void UIManager::OnAquaAllSelect()
{
    playSound("enter");
    selectAll(true);
}

void UIManager::OnAquaAllReset()
{
    playSound("enter");
    selectAll(false);
}

void UIManager::OnAquaFishMoveCheck()
{
    playSound("enter");
    aquarium().UpdateMoveState();
    showMoveScreen(true);
}

// The tank that the fish come from, one that is shut, or one without room for them all is no destination.
void UIManager::OnAquaMoveSelect(Node& _Row)
{
    const int destination = tankOfRow(_Row);
    const PlayerData::PlayerAquaState& tank = *playerData().m_AquaState.at(destination);
    const size_t moving = m_AquaFishList->m_SelectItems.size();
    // The selection must fit as a whole: with m_FishMax 20 and 18 fish inside, two more make 20
    // and are accepted, three make 21 and the tap is ignored. m_Selected marks the tank of origin,
    // m_Select the destination picked below.
    if (_Row.get<UIAquaMoveObject>().m_Selected->isShown() || !_Row.get<Button>().isInteractable()
        || int(tank.m_GUID.size() + moving) > tank.m_FishMax)
        return;
    playSound("enter");
    // Clears an earlier pick first, so that one row at most is marked.
    m_AquaMove->MoveSelectAllReset();
    _Row.get<UIAquaMoveObject>().m_Select->show();
    m_AquaMove->MovePopButtonActive(true);
    aquarium().m_MoveNum = destination;
}

void UIManager::OnAquaFishMoveEnter()
{
    playSound("enter");
    // Moves the fish before the screen is reset and the header and footer return.
    aquarium().FishMoveEnter();
    showMoveScreen(false);
}

void UIManager::OnAquaFishMoveCancel()
{
    playSound("cancel");
    showMoveScreen(false);
}

// Offers the tank now on view; the overload below offers the one whose row was tapped. Both pass
// an index counted from 0.
void UIManager::OnAquaUnlockCheck()
{
    playSound("enter");
    logInfo("{}", aquarium().m_AquaNum);
    offerTank(aquarium().m_AquaNum);
}

void UIManager::OnAquaUnlockCheck(Node& _Tank)
{
    playSound("enter");
    offerTank(tankOfRow(_Tank));
}

// Hands over to the main scene; this handler itself neither opens the tank nor hides the popup.
void UIManager::OnAquaUnlockEnter()
{
    playSound("enter");
    mainScene().PlayRewardUnlockAqua();
}

void UIManager::OnAquaUnlockCancel()
{
    playSound("cancel");
    m_AquaPop->m_AquaUnlock->hide();
}

void UIManager::OnAquaFishSellCheck()
{
    playSound("enter");
    // Has to come first: it works out m_SellMoney and m_SellBonus, which are read for the popup
    // below.
    aquarium().UpdateFishSellMoney();
    m_AquaPop->UpdateSellFishCount(int(m_AquaFishList->m_SelectItems.size()));
    m_AquaPop->UpdateSellState(aquarium().m_SellMoney, aquarium().m_SellBonus);
    m_AquaPop->m_SellState->show();
}

void UIManager::OnAquaFishSellEnter()
{
    playSound("shop");
    aquarium().FishSellEnter();
    m_AquaPop->m_SellState->hide();
}

void UIManager::OnAquaFishSellCancel()
{
    playSound("cancel");
    m_AquaPop->m_SellState->hide();
}

void UIManager::OnAquaOpenFoodList()
{
    playSound("enter");
    OnAquaFoodCheck(*m_AquaPop->m_FoodChecks.at(UIAquaPop::List));
}

void UIManager::OnAquaFoodCheck(Node& _Check)
{
    playSound("enter");
    _Check.show();
}

void UIManager::OnAquaCloseFoodList()
{
    OnAquaFoodCancel(m_AquaFood->node());
}

// The popup's own name tells FoodEnter which food was confirmed. Both the popup and the food
// screen close afterwards.
void UIManager::OnAquaFoodEnter(Node& _Check)
{
    aquarium().FoodEnter(_Check.name());
    _Check.hide();
    m_AquaFood->node().hide();
}

// Closes both layers before the main scene takes over, and gives no food itself.
void UIManager::OnAquaAdFoodEnter(Node& _Check)
{
    _Check.hide();
    m_AquaFood->node().hide();
    mainScene().PlayRewardAquaFood();
}

void UIManager::OnAquaFoodCancel(Node& _Check)
{
    playSound("cancel");
    _Check.hide();
}

void UIManager::OnAquaShowCustomize()
{
    playSound("enter");
    m_AquaHeader->ChangeCustomizeState();
    m_AquaFooter->ChangeCustomizeMenu();
}

// One button steps back a single level: out of placing an accessory, else out of deleting one,
// else out of customizing, where the header returns to the food state.
void UIManager::OnAquaCloseCustomize()
{
    playSound("cancel");
    if (m_AquaCustomize->isShown()) {
        aquarium().CloseCustomizeAccessory();
    } else if (m_AquaCustomizeDelete->isShown()) {
        aquarium().CloseDeleteCustomizeAccessory();
    } else {
        m_AquaHeader->ChangeFoodState();
        m_AquaFooter->ChangeMainMenu();
    }
}

void UIManager::OnAquaEnterCustomize()
{
    aquarium().UpdateAquaAccessory();
}

void UIManager::OnAquaShowCustomizeAccessory()
{
    playSound("enter");
    // Passes "Move" where a tapped item passes its own id.
    aquarium().ShowCustomizeAccessory("Move");
}

void UIManager::OnAquaEnterCustomizeAccessory()
{
    playSound("enter");
    aquarium().EnterCustomizeAccessory();
}

void UIManager::OnAquaShowDeleteCustomizeAccessory()
{
    playSound("enter");
    aquarium().ShowDeleteCustomizeAccessory();
}

void UIManager::OnAquaEnterDeleteCustomizeAccessory()
{
    playSound("enter");
    aquarium().EnterDeleteCustomizeAccessory();
}

void UIManager::OnAquaChangeThemeTab()
{
    playSound("enter");
    m_AquaFooter->ChangeThemeTab();
}

void UIManager::OnAquaChangeBackTab()
{
    playSound("enter");
    m_AquaFooter->ChangeBackTab();
}

void UIManager::OnAquaChangeFloorTab()
{
    playSound("enter");
    m_AquaFooter->ChangeFloorTab();
}

void UIManager::OnAquaChangeAccessoryTab()
{
    playSound("enter");
    m_AquaFooter->ChangeAccessoryTab();
}

void UIManager::OnAquaChangeCustomizePage(int _Page)
{
    playSound("enter");
    m_AquaFooter->ChangePage(_Page);
}

// Sorts a tap by ownership first: a negative state leads to the unlock offer, even for an
// accessory. An owned accessory goes on to its own screen, while other items are applied at once
// and the icons in use marked anew.
void UIManager::OnAquaChangeCustomizeItem(UIAquaCustomizeObject& _Target)
{
    playSound("enter");
    const std::string& id = _Target.name();
    if (playerData().CheckItemState(id) < 0) {
        aquarium().ShowCustomizeUnlockPop(_Target);
    } else if (text::contains(id, "Accessory")) {
        aquarium().ShowCustomizeAccessory(id);
    } else {
        aquarium().ChangeCustomizeItem(id);
        m_AquaFooter->markIconsInUse();
    }
}

void UIManager::OnAquaEnterCustomizeUnlock01()
{
    playSound("enter");
    aquarium().UnlockCustomizeEnter01();
    closeDecorationOffer();
}

void UIManager::OnAquaCancelCustomizeUnlock01()
{
    playSound("cancel");
    closeDecorationOffer();
}

void UIManager::OnAquaEnterCustomizeUnlock02()
{
    playSound("shop");
    aquarium().UnlockCustomizeEnter02();
    closeDecorationOffer();
}

void UIManager::OnAquaCancelCustomizeUnlock02()
{
    playSound("cancel");
    closeDecorationOffer();
}
