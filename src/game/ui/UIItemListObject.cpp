/*
 * Fills one row from an item's record and the number held, and names its node after the id, by
 * which the list finds it again.
 */
#include "game/ui/UIItemListObject.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/Widgets.h"

#include <fmt/format.h>

void UIItemListObject::show(const ItemData::ItemParam& item, int count)
{
    node().setName(item.m_ID);
    placeItemIcon(item, *m_Icon);
    m_ItemNameLabel->setText(item.m_Name);
    m_ItemCommentLabel->setText(item.m_Text);
    m_CountLabel->setText(countText(count));
    // The letter shows no number, so its icon moves to the middle height. Nothing here undoes
    // this, so a row should serve one item.
    if (item.m_ID == "Letter01") {
        m_Num->hide();
        m_Icon->setAnchoredPosition({m_Icon->anchoredPosition().x, 0});
    }
}

void UIItemListObject::setUseCaption(const std::string& caption)
{
    // Both looks get the caption, so it stays the same when the button is turned off.
    for (const Ref<Button>& button : {m_EnterButton, m_EnterButtonOff})
        button->node().get<Label>("Text").setText(caption);
}

std::string UIItemListObject::countText(int count)
{
    // Pads to two digits and never cuts: 3 gives ×03 and 120 gives ×120.
    return fmt::format("×{:02}", count);
}

void UIItemListObject::declare(Fields& fields)
{
    FIELD(m_Icon);
    FIELD(m_Num);
    FIELD(m_ItemNameLabel);
    FIELD(m_ItemCommentLabel);
    FIELD(m_CountLabel);
    FIELD(m_EnterButton);
    FIELD(m_EnterButtonOff);
    FIELD(m_SendButton);
}
