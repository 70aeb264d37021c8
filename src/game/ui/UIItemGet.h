// The details of a treasure box's reward: a row for each thing, and the first of them rising from the chest.
// Decorations and diamonds get a dark row, so that a lucky find stands out.
#pragma once

#include "data/master/ItemData.h"

class ScrollView;

class UIItemGet : public Component {
public:
    Template m_ItemListObject;
    Ref<ScrollView> m_List;
    Ref<Node> m_Content;
    Ref<Node> m_TakaraFutaOpen; // holds the large picture

    void ShowItem(const Records<ItemData::ItemParam>& _ItemParams);
    void DestroyAllItemList();

    void declare(Fields& fields) override;

private:
    void addRow(const ItemData::ItemParam& item);
};
