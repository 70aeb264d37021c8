/*
 * Routes the buttons of the shop, box and capsule screens. A purchase takes two presses: a Show
 * handler opens the pane that suits the item and has UIShop fill it, then an Enter handler hides
 * the pane and lets ShopControl do the buying, or a Cancel handler only hides it. Equipment can
 * add a third, on the result pane, which settles whether m_EquipItem is put on. The capsule
 * handlers pass the work to gameMain() and let a line-up and its pop take turns.
 */
#include "game/ui/UIManager.h"

#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/economy/ShopControl.h"
#include "game/economy/ShopRules.h"
#include "game/economy/UIShop.h"
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIPop.h"
#include "shell/SoundManager.h"

namespace {

ShopControl& shopkeeper()
{
    return *gameMain().m_Shop;
}

// The item has to be known to itemData(), and m_shopId has to be that of the open shop, which
// UIShop::CreateShopList sets.
shop::Pane paneFor(const std::string& itemId)
{
    return shop::paneFor(*itemData().GetItemParam(itemId), ui().m_Shop->m_shopId);
}

void open(Node& pane)
{
    playSound("enter");
    pane.show();
}

void confirm(Node& pane)
{
    playSound("shop");
    pane.hide();
}

void cancel(Node& pane)
{
    playSound("cancel");
    pane.hide();
}

// Its two lines go back to their wording with the blanks, ready for the next purchase.
void closeEquipmentResult(UIShop& shop)
{
    shop.m_EquipmentResult->hide();
    shop.m_ResultTextLabel->setText(shop.m_ResultText);
    shop.m_ResultTextLabel2->setText(shop.m_ResultText2);
}

} // namespace

void UIManager::OnItemBuyShow(const std::string& _ItemID)
{
    // Rows for dishes name this handler as well, so they are sent on here, before open() can play
    // a sound or show the wrong pane.
    if (paneFor(_ItemID) == shop::Pane::Dish)
        return OnShopFoodLookShow(_ItemID);
    open(*m_Shop->m_ShopItem);
    m_Shop->SetShopItem(_ItemID);
}

void UIManager::OnShopFoodLookShow(const std::string& _ItemID)
{
    open(*m_Shop->m_ShopFood);
    m_Shop->SetFoodItem(_ItemID);
}

void UIManager::OnShopCustomizeLookShow(const std::string& _ItemID)
{
    // Ticket rows share this handler in the same way as dishes share OnItemBuyShow.
    if (paneFor(_ItemID) == shop::Pane::Ticket)
        return OnShopTicketLookShow(_ItemID);
    open(*m_Shop->m_ShopCustomize);
    m_Shop->SetShopCustomize(_ItemID);
}

void UIManager::OnShopTicketLookShow(const std::string& _ItemID)
{
    open(*m_Shop->m_ShopTicket);
    m_Shop->SetShopTicket(_ItemID);
}

void UIManager::OnItemLookShow(const std::string& _ItemID)
{
    open(*m_Shop->m_ShopEquipment);
    m_Shop->SetShopEquipment(_ItemID);
}

void UIManager::OnItemCountPlus()
{
    playSound("enter");
    shopkeeper().ItemCount(1);
}

void UIManager::OnItemCountMinus()
{
    playSound("enter");
    shopkeeper().ItemCount(-1);
}

void UIManager::OnItemBuyEnter()
{
    confirm(*m_Shop->m_ShopItem);
    shopkeeper().ItemBuyEnter();
    m_Header->CheckQuestInfo();
}

void UIManager::OnItemBuyCancel()
{
    cancel(*m_Shop->m_ShopItem);
}

void UIManager::OnShopFoodBuyEnter()
{
    confirm(*m_Shop->m_ShopFood);
    shopkeeper().ItemFoodEnter();
}

void UIManager::OnShopFoodBuyCancel()
{
    cancel(*m_Shop->m_ShopFood);
}

void UIManager::OnItemCustomizeBuyEnter()
{
    confirm(*m_Shop->m_ShopCustomize);
    shopkeeper().ItemCustomizeEnter();
}

void UIManager::OnItemCustomizeBuyCancel()
{
    cancel(*m_Shop->m_ShopCustomize);
}

void UIManager::OnShopTicketBuyEnter()
{
    confirm(*m_Shop->m_ShopTicket);
    shopkeeper().ItemTicketEnter();
}

void UIManager::OnShopTicketBuyCancel()
{
    cancel(*m_Shop->m_ShopTicket);
}

void UIManager::OnItemLookEnter()
{
    confirm(*m_Shop->m_ShopEquipment);
    shopkeeper().ItemLookEnter();
}

void UIManager::OnItemLookCancel()
{
    cancel(*m_Shop->m_ShopEquipment);
}

void UIManager::OnItemEquipEnter()
{
    playSound("enter");
    closeEquipmentResult(*m_Shop);
    gameManager().ChangeSkin(shopkeeper().m_EquipItem);
    // Cleared after ChangeSkin has been given it; the other way round it would get an empty id.
    shopkeeper().m_EquipItem.clear();
}

void UIManager::OnItemEquipCancel()
{
    playSound("enter");
    closeEquipmentResult(*m_Shop);
    shopkeeper().m_EquipItem.clear();
}

void UIManager::OnShopClose()
{
    playSound("cancel");
    shopkeeper().ShopClose();
    // With the flag set and at least one Rod02 held, the tutorial event takes over and the text is
    // not closed here. With the flag but no rod, the text closes as on any other visit.
    if (hasFlag("ShopTutorial003") && shop::held("Rod02") > 0)
        eventControl().CheckEvent("ShopTutorial003a");
    else
        start(gameMain().m_Text->CloseText());
}

void UIManager::OnCloseBoxResult()
{
    playSound("cancel");
    // Without a target the pop gets an empty name, so the result can be closed either way.
    m_Pop->ItemGetPop(false, gameMain().m_CheckTarget ? gameMain().m_CheckTarget->name() : "");
}

void UIManager::OnCloseCapsuleMenu()
{
    playSound("cancel");
    gameMain().CloseCapsuleMenu();
}

void UIManager::OnEnterCapsule()
{
    playSound("shop");
    start(gameMain().EnterCapsule());
}

void UIManager::OnCloseCapsuleResult()
{
    playSound("cancel");
    gameMain().CloseCapsuleResult();
}

void UIManager::OnShowCapsuleLineUp01()
{
    playSound("enter");
    gameMain().ShowCapsuleLineUp01();
    // The pop gets false while its line-up is up, and true once OnCloseCapsuleLineUp01 has closed
    // it.
    m_Pop->ShowCapsulePop01(false);
}

void UIManager::OnShowCapsuleLineUp02()
{
    playSound("enter");
    gameMain().ShowCapsuleLineUp02();
    m_Pop->ShowCapsulePop02(false);
}

void UIManager::OnCloseCapsuleLineUp01()
{
    playSound("cancel");
    gameMain().CloseCapsuleLineUp01();
    m_Pop->ShowCapsulePop01(true);
}

void UIManager::OnCloseCapsuleLineUp02()
{
    playSound("cancel");
    gameMain().CloseCapsuleLineUp02();
    m_Pop->ShowCapsulePop02(true);
}
