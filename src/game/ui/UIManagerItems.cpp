// The buttons of the bag.
#include "game/ui/UIManager.h"

#include "engine/ui/ScrollView.h"
#include "game/Hubs.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishingControl.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIPop.h"
#include "shell/SoundManager.h"

namespace {

// The common end of closing the bag, used by the normal bag, the quick bag and the confirmed use
// of an item.
void putAway(UIItem& bag)
{
    bag.DestroyAllItemList();
    bag.node().hide();
    // In send mode the delivery menu goes away with the bag, whichever button closed it.
    if (bag.m_SendMode)
        gameMain().CloseItemDeliveryMenu();
}

} // namespace

void UIManager::OnShowItem()
{
    playSound("enter");
    m_Item->node().show();
    m_Item->ShowItem("Normal");
    OnPopOff();
}

void UIManager::OnCloseItem()
{
    playSound("cancel");
    m_Item->m_List->scrollToStart();
    putAway(*m_Item);
}

void UIManager::OnShowQuick()
{
    playSound("enter");
    const Ref<FishControl> hooked = gameMain().m_Fishing->m_FishTarget;
    // With this fish on the line the quick bag stays shut and a popup shows instead. The first
    // test covers an empty target, when nothing is hooked.
    if (hooked && hooked->m_FishParams->m_ID == "Fish805") {
        m_Pop->m_LastBossItemCancelPop->show();
        return;
    }
    m_Item->node().show();
    m_Item->ShowItem("Quick");
}

void UIManager::OnCloseQuick()
{
    playSound("cancel");
    putAway(*m_Item);
}

void UIManager::OnChangeTab(Node& _Tab)
{
    playSound("enter");
    m_Item->start(m_Item->ChangeItemTab(_Tab.name()));
}

void UIManager::OnItemCheck(const std::string& _ItemID)
{
    playSound("enter");
    // The choice is left on the stage here, because OnEnterItem later calls EnterItem without
    // naming an item.
    gameMain().m_UseItemID = _ItemID;
    m_Item->ShowItemUseEnter(_ItemID);
}

void UIManager::OnEnterItem()
{
    // The question goes first, then the bag, so both are off the screen before the stage acts on
    // the item.
    m_Item->ShowItemUseCancel();
    putAway(*m_Item);
    gameMain().EnterItem();
}

void UIManager::OnCancelItem()
{
    playSound("cancel");
    m_Item->ShowItemUseCancel();
}

void UIManager::OnItemDeliveryMenuSelect(const std::string& _ID)
{
    playSound("enter");
    m_Item->ShowItemSendEnter(_ID);
}

void UIManager::OnItemDeliveryMenuEnter()
{
    playSound("enter");
    gameMain().ItemDeliveryMenuEnter();
}

void UIManager::OnItemDeliveryMenuCancel()
{
    playSound("cancel");
    m_Item->ShowItemSendCancel();
}
