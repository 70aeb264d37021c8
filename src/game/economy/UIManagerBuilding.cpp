/*
 * Answers the buttons of the building screens by playing sounds, switching panes and passing the
 * work on to gameMain(). Work that lasts longer than the press is a routine given to start().
 * Opening and closing look up the touched building through m_BuildingTarget, so that target has to
 * be set before either of them runs.
 */
#include "game/ui/UIManager.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/economy/BuildingControl.h"
#include "game/economy/Display.h"
#include "game/economy/UIBuildingFooter.h"
#include "game/economy/UIBuildingHeader.h"
#include "game/economy/UIBuildingPop.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "shell/SoundManager.h"

namespace {

// The result refers to the text inside the target's EventObject and is valid only as long as that
// object is.
const std::string& touchedBuilding()
{
    return gameMain().m_BuildingTarget->get<EventObject>().m_ID;
}

} // namespace

void UIManager::OnBuildingOpen()
{
    logInfo("Building");
    // Building01 alone has the menu below; any other id is entered through ChangeInside and leaves
    // before a pane is touched.
    if (touchedBuilding() != "Building01") {
        start(gameMain().ChangeInside(touchedBuilding(), true));
        return;
    }
    playSound("enter");
    m_BuildingPop->BuildingOpen();
    m_BuildingFooter->CheckAddMoneyButton();
    m_BuildingFooter->CheckAddFishButton();
    m_BuildingHeader->showState();
}

void UIManager::OnBuildingClose()
{
    start(gameMain().ChangeOutside(touchedBuilding(), true));
}

void UIManager::OnBuildingMenuClose()
{
    playSound("cancel");
    gameManager().ChangeMain();
}

void UIManager::OnAddFishOpen()
{
    playSound("enter");
    m_BuildingPop->m_AddFishCountLabel->setText(display::registeredSpecies());
    m_BuildingPop->m_AddFishMoneyLabel->setText(number::toText(BuildingControl::aquarium().record()->m_Money)
                                                + GameConstant::UI_TEXT_HOUR);
    gameMain().ShowFishDeliveryMenu();
    // The footer stays hidden until OnAddFishClose shows it, so a way out of this menu has to pass
    // through there.
    m_BuildingFooter->node().hide();
}

void UIManager::OnAddFishClose()
{
    m_BuildingFooter->node().show();
}

void UIManager::OnAddFishEnter()
{
    playSound("enter");
    start(gameMain().AddFishEnter());
    OnAddFishClose();
}

void UIManager::OnAddFishListSelect(UIAquaFishObject& _Self)
{
    m_BuildingPop->toggleRow(_Self);
}

void UIManager::OnAddMoneyOpen()
{
    playSound("enter");
    m_BuildingPop->showRankUpOffer();
}

void UIManager::OnAddMoneyClose()
{
    playSound("cancel");
    m_BuildingPop->m_AddMoney->hide();
}

void UIManager::OnAddMoneyEnter()
{
    playSound("shop");
    m_BuildingPop->m_AddMoney->hide();
    start(gameMain().AddMoneyEnter());
}

void UIManager::OnAddEnterClose()
{
    playSound("enter");
    m_BuildingPop->m_AddEnter->hide();
}

void UIManager::OnGetCoin()
{
    playSound("shop");
    start(gameMain().GetCoin());
}
