/*
 * Switches the top bar between its feeding and decorating panels and shows the tank's current food
 * with its countdown. FoodInfoChange picks the food's panel and remembers its label in
 * m_CountLabel, which UpdateFoodTimer then writes to. The decorating labels are read from the
 * current tank on each switch.
 */
#include "game/aquarium/UIAquaHeader.h"

#include "data/GameConstant.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaRules.h"
#include "game/aquarium/GameAqua.h"
#include "game/scenes/GameManager.h"

void UIAquaHeader::declare(Fields& fields)
{
    FIELD(m_Money);
    FIELD(m_Dia);
    FIELD(m_Dia02);
    FIELD(m_MoneyLabel);
    FIELD(m_DiaLabel);
    FIELD(m_DiaLabel02);
    FIELD(m_UIOn);
    FIELD(m_UIOff);
    FIELD(m_FoodState);
    FIELD(m_FoodInfoEmpty);
    FIELD(m_FoodInfoList);
    FIELD(m_CustomizeState);
    FIELD(m_TopCustomizeLine);
    FIELD(m_AquaNameLabel);
    FIELD(m_AccessoryCountLabel);
}

void UIAquaHeader::FoodInfoChange(std::string_view foodId)
{
    // Cleared first, so an id that matches no panel leaves no label; the feed button is then shown
    // and the timer has nothing to write to.
    m_CountLabel = nullptr;
    for (const Ref<Node>& panel : m_FoodInfoList) {
        panel->setShown(panel->name() == foodId);
        if (panel->isShown())
            m_CountLabel = panel->get<Label>("Timer/Count");
    }
    m_FoodInfoEmpty->setShown(!m_CountLabel);
}

void UIAquaHeader::FoodInfoEmpty()
{
    for (const Ref<Node>& panel : m_FoodInfoList)
        panel->hide();
    m_FoodInfoEmpty->show();
}

void UIAquaHeader::UpdateFoodTimer(TimeSpan left)
{
    if (m_CountLabel)
        m_CountLabel->setText(aqua::countdownText(left));
}

void UIAquaHeader::LockFoodButtons(bool locked)
{
    // Locking leaves the shown flag alone, since FoodInfoChange and FoodInfoEmpty set it by the
    // state of the food. The two locks therefore don't undo each other.
    m_FoodInfoEmpty->get<OpacityGroup>().setAlpha(locked ? 0 : 1);
    m_FoodInfoEmpty->get<Button>().setEnabled(!locked);
}

void UIAquaHeader::ChangeFoodState()
{
    showPanels(false);
}

void UIAquaHeader::ChangeCustomizeState()
{
    showPanels(true);
    const aqua::Tank& tank = gameManager().m_Aqua->tank();
    m_AquaNameLabel->setText(tank.m_Name);
    // Written only here, so call this again after an accessory is placed or removed.
    m_AccessoryCountLabel->setText(aqua::fillText(tank.m_AccessoryID.size(), GameConstant::AQUA_ACCESSORY_MAX));
}

void UIAquaHeader::showPanels(bool customizing)
{
    for (const Ref<Node>& panel : {m_Money, m_Dia, m_FoodState})
        panel->setShown(!customizing);
    for (const Ref<Node>& panel : {m_Dia02, m_CustomizeState})
        panel->setShown(customizing);
}
