/*
 * Shows the contents of an opened box as a list of rows and puts the first item's picture into a
 * separate large holder. Both are emptied before they are filled, so the panel can be reused for
 * box after box.
 */
#include "game/ui/UIItemGet.h"

#include "data/GameConstant.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/Widgets.h"

void UIItemGet::ShowItem(const Records<ItemData::ItemParam>& _ItemParams)
{
    DestroyAllItemList();
    for (const auto& item : _ItemParams)
        addRow(*item);
    // An empty list has no front element; the large picture then stays blank.
    if (!_ItemParams.empty())
        placeItemIcon(*_ItemParams.front(), *m_TakaraFutaOpen);
    m_List->scrollToStart();
}

void UIItemGet::DestroyAllItemList()
{
    m_Content->destroyChildren();
    m_TakaraFutaOpen->destroyChildren();
}

void UIItemGet::addRow(const ItemData::ItemParam& item)
{
    const bool decoration = text::contains(item.m_ID, "Accessory");
    const bool lucky = decoration || text::contains(item.m_ID, "Dia");
    // The variant is made from the template before the row exists, and plain items use the
    // template as it is.
    const Template look = lucky ? m_ItemListObject.with("look", "row-dark").with("ink", "#FFFFFF") : m_ItemListObject;
    Node& row = look.instantiate(m_Content.get());
    row.setName(item.m_ID);
    placeItemIcon(item, row.child("Icon"));
    row.get<Label>("Comment").setText(item.m_Text);
    Label& name = row.get<Label>("Name");
    name.setText(item.m_Name);
    // Set after the row's white ink, so the name alone is tinted. An id that matches both words
    // counts as a decoration.
    if (lucky)
        name.setColor(decoration ? GameConstant::FISHING_LIFE_PURPLE : GameConstant::FISHING_LIFE_YELLOW);
}

void UIItemGet::declare(Fields& fields)
{
    FIELD(m_ItemListObject);
    FIELD(m_List);
    FIELD(m_Content);
    FIELD(m_TakaraFutaOpen);
}
