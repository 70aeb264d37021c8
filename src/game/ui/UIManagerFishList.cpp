// The buttons of the list from which fish are handed over.
#include "game/ui/UIManager.h"

#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Toggle.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIPop.h"
#include "game/ui/Widgets.h"
#include "shell/SoundManager.h"

// The visible mark is the state of the row: a tap inverts it, then brings the name's colour and
// the popup's set of ids into line. Locked or disabled rows are ignored.
void UIManager::OnFishDeliveryMenuSelect(UIAquaFishObject& _Self)
{
    if (_Self.m_Lock->isOn() || !_Self.node().get<OpacityGroup>().isInteractable())
        return;
    playSound("enter");
    const std::string& guid = _Self.name();
    const bool selected = !_Self.m_Select->isShown();
    _Self.m_Select->setShown(selected);
    _Self.m_FishName->setColor(selected ? GameConstant::FISHING_LIFE_RED : GameConstant::FISHING_LIFE_DEFAULTBLUE);
    if (selected)
        m_Pop->AddSelectItem(guid);
    else
        m_Pop->RemoveSelectItem(guid);
    // The row's name identifies a single fish, while the list is switched by item id, so the id is
    // looked up. The fish must still be in the player's data, as the result is dereferenced.
    m_Pop->AddFishListActive(GameUtils::GetFishItemID(*playerData().GetItemValue(guid)), !selected);
    // Only the exact number will do: with a limit of 3, the button is off at 2 and on at 3.
    m_Pop->AddFishButtonActive(m_Pop->GetSelectCount() == m_Pop->m_SelectLimit);
}

void UIManager::OnFishDeliveryMenuLockChange(UIAquaFishObject& _Self)
{
    const bool locked = _Self.m_Lock->isOn();
    if (locked && _Self.m_Select->isShown()) {
        // A locked fish must not be given away, so it is put back first, as a tap on the unlocked row would.
        _Self.m_Lock->setOn(false);
        if (m_Pop->m_AddFishHeader->isShown())
            OnAddFishListSelect(_Self);
        else
            OnFishDeliveryMenuSelect(_Self);
        // The select handler turns away locked rows, which is why the toggle was off during the
        // call. It goes back on here to match the state saved below.
        _Self.m_Lock->setOn(true);
    } else {
        playSound("enter");
    }
    showTwin(*_Self.m_LockSign, *_Self.m_Check, locked);
    gameManager().UpdateFishLock(_Self.name(), locked);
    // The aquarium's list shows locks too, so it is refreshed although the tap came from
    // elsewhere.
    gameManager().m_Aqua->UpdateFishList(true);
}

void UIManager::OnFishDeliveryMenuEnter()
{
    gameMain().FishDeliveryMenuEnter();
}

void UIManager::OnFishDeliveryMenuClose()
{
    playSound("cancel");
    gameMain().CloseFishDeliveryMenu();
}
