// One row of a shop's list, named after its item.
#pragma once

#include "game/economy/ShopRules.h"

class Button;
class Image;
class Label;

class UIShopListObject : public Component {
public:
    Ref<Image> m_Icon;
    Ref<Node> m_Empty, m_BuyButtonOff;
    Ref<Node> m_Price; // holds a "shop-price" for each currency or ingredient
    Ref<Label> m_ItemNameLabel, m_CountLabel;
    Ref<Button> m_BuyButton;

    void showOffer(shop::Offer offer); // a row that is off never comes on again

    void declare(Fields& fields) override;
};
