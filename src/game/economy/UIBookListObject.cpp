/*
 * Fills one entry of the book from what its caller knows of the species; it looks up no player
 * data itself.
 */
#include "game/economy/UIBookListObject.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/Display.h"

void UIBookListObject::declare(Fields& fields)
{
    // The button is optional, so fill tests it before use.
    OPTIONAL_FIELD(m_Button);
    FIELD(m_Icon);
    FIELD(m_Check);
    FIELD(m_Complete);
    FIELD(m_FishNumLabel);
    FIELD(m_Rank);
}

void UIBookListObject::fill(int number, const FishData::FishParam& fish, bool caught, bool registered)
{
    m_FishNumLabel->setText(fmt::format("No.{:03}", number));
    const Node& icon = display::putIcon(*m_Icon, fish.m_Icon);
    icon.child("Mask/Image").setShown(caught);
    icon.child("Mask/Silhouette").setShown(!caught);
    m_Check->setShown(caught);
    // Registration alone brings no medal; the species must count as caught too.
    m_Complete->setShown(caught && registered);
    // Ranks start at 1 and the nodes at 0. An uncaught species passes -1, which is no rank's
    // index.
    display::showOnly(m_Rank, caught ? fish.m_Rank - 1 : -1);
    if (m_Button)
        m_Button->setInteractable(caught);
}
