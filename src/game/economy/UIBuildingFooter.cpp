/*
 * Switches the donate and rank-up buttons between their live and idle twins. Both checks take a
 * snapshot, so they have to be called again after a donation, a rank-up or a change to the popup's
 * rows.
 */
#include "game/economy/UIBuildingFooter.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/economy/BuildingControl.h"
#include "game/economy/UIBuildingPop.h"
#include "game/ui/UIManager.h"
#include "game/ui/Widgets.h"

namespace {
constexpr int AllSpecies = 302;
}

void UIBuildingFooter::declare(Fields& fields)
{
    FIELD(m_AddFishButton);
    FIELD(m_AddFishButtonOff);
    FIELD(m_AddFishInfo);
    FIELD(m_AddMoneyButton);
    FIELD(m_AddMoneyButtonOff);
    FIELD(m_AddMoneyLabel);
    FIELD(m_AddMoneyLabelOff);
}

void UIBuildingFooter::CheckAddMoneyButton()
{
    const int rank = BuildingControl::aquarium().rank();
    const bool complete = rank == BuildingControl::TopRank;
    showTwin(*m_AddMoneyButton, *m_AddMoneyButtonOff, !complete);
    m_AddMoneyButtonOff->child("Complete").setShown(complete);
    // The price is that of leaving the current rank. At the top rank the table is not read, so it
    // needs no entry for it.
    const std::string price = complete ? "100000" : number::grouped(GameConstant::BUILDING_UPGRADE_MONEY.at(rank));
    if (complete)
        m_AddMoneyButtonOff->get<Label>("Count").setText("0");
    m_AddMoneyLabel->setText(price);
    m_AddMoneyLabelOff->setText(price);
}

void UIBuildingFooter::CheckAddFishButton()
{
    const bool complete = playerData().CheckFishRegCount() >= AllSpecies;
    // The popup's rows must have been made before this check, since an empty list idles the
    // button. Locked fish have rows too and count here.
    const bool canDonate = !complete && !ui().m_BuildingPop->m_SimpleListItems.empty();
    showTwin(*m_AddFishButton, *m_AddFishButtonOff, canDonate);
    m_AddFishInfo->setShown(canDonate);
    m_AddFishButtonOff->child("Complete").setShown(complete);
}
