// One row of the item list. It is named after its item's id.
// All three of its buttons start hidden; the list shows the one that its mode allows.
#pragma once

#include "data/master/ItemData.h"

class Button;
class Label;

class UIItemListObject : public Component {
public:
    Ref<Node> m_Icon, m_Num;
    Ref<Label> m_ItemNameLabel, m_ItemCommentLabel, m_CountLabel;
    Ref<Button> m_EnterButton, m_EnterButtonOff, m_SendButton;

    void show(const ItemData::ItemParam& item, int count);
    void setUseCaption(const std::string& caption);

    static std::string countText(int count); // ×03

    void declare(Fields& fields) override;
};
