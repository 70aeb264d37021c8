/*
 * Fills the rows of the move screen from the player's tanks, matching row and tank by index, and
 * decides which tanks can take the selected fish. There must be a tank for each row, as the lookup
 * is checked and throws otherwise.
 */
#include "game/aquarium/UIAquaMove.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaRules.h"
#include "game/aquarium/UIAquaMoveObject.h"
#include "game/ui/Widgets.h"

void UIAquaMove::declare(Fields& fields)
{
    FIELD(m_FishCountLabel);
    FIELD(m_MoveEnterButton);
    FIELD(m_MoveEnterButtonOff);
    FIELD(m_MoveListItems);
}

void UIAquaMove::showTanks(int current, int selectedFish)
{
    m_FishCountLabel->setText(aqua::fishCountText(selectedFish));
    bool reachable = true;
    for (int i = 0; i < int(m_MoveListItems.size()); ++i) {
        UIAquaMoveObject& row = *m_MoveListItems[i];
        const aqua::Tank& tank = *playerData().m_AquaState.at(i);
        // Filling a tank exactly is allowed: with 38 fish and a limit of 40, 2 more fit, while 3
        // make 41 and the row shows as full.
        const bool source = i == current, hasRoom = int(tank.m_GUID.size()) + selectedFish <= tank.m_FishMax;
        row.node().setShown(reachable);
        row.showTank(tank, tank.m_Unlock); // a shut tank's row keeps the name and fill it was built with
        row.node().get<Button>().setInteractable(tank.m_Unlock && hasRoom); // the source is passed over by its mark
        row.node().get<OpacityGroup>("Base").setAlpha(source ? 0.6f : 1);
        row.m_Lock->setShown(!tank.m_Unlock);
        row.m_Full->setShown(tank.m_Unlock && !hasRoom && !source);
        row.m_Selected->setShown(source);
        row.m_SelectedCount->setText(aqua::fishCountText(selectedFish));
        // Updated after the row is shown, so the first locked tank still appears and those behind
        // it don't. With tanks 0 to 2 open, rows 0 to 3 are shown.
        reachable = reachable && tank.m_Unlock;
    }
}

void UIAquaMove::UpdateMoveFishFood()
{
    for (size_t i = 0; i < m_MoveListItems.size(); ++i)
        m_MoveListItems[i]->showFood(*playerData().m_AquaState.at(i));
}

void UIAquaMove::MoveSelectAllReset()
{
    // Clears the mark of the destination, not m_Selected, which marks the source.
    for (const Ref<UIAquaMoveObject>& row : m_MoveListItems)
        row->m_Select->hide();
}

void UIAquaMove::MovePopButtonActive(bool on)
{
    showTwin(*m_MoveEnterButton, *m_MoveEnterButtonOff, on);
}
