/*
 * Writes the aquarium's rank, rank name and species count into the header; the purse labels are
 * left alone. showState must run again whenever the rank or the registered species change.
 */
#include "game/economy/UIBuildingHeader.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "game/economy/BuildingControl.h"
#include "game/economy/Display.h"

void UIBuildingHeader::declare(Fields& fields)
{
    FIELD(m_StateFrame);
    FIELD(m_MoneyLabel);
    FIELD(m_DiaLabel);
    FIELD(m_CountLabel);
    FIELD(m_LevelLabel);
    FIELD(m_NameLabel);
}

void UIBuildingHeader::showState()
{
    const int rank = BuildingControl::aquarium().rank();
    m_LevelLabel->setText(fmt::format("Lv.{}", rank));
    m_NameLabel->setText(BuildingControl::rankName(rank));
    m_CountLabel->setText(display::registeredSpecies());
}
