// One row of a shop's list, named after its item.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;

class UIShopListObject : public Component {
public:
    Ref<Node> m_Icon, m_Empty, m_BuyButtonOff;
    Ref<Node> m_Price; // holds a "shop-price" for each currency or ingredient
    Ref<Label> m_ItemNameLabel, m_CountLabel;
    Ref<Button> m_BuyButton;

    void declare(Fields& fields) override;
};
