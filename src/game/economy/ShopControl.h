// The shops: it fills the shop screen with a keeper's stock, and carries out the purchases made there.
// A purchase reads its item and count from the pane that is open.
#pragma once

#include "engine/scene/Component.h"

class ShopControl : public Component {
public:
    void ShopShow(const std::string& _ID);
    void ShopClose();
    void ItemCount(int _Num);
    void ItemBuyEnter();
    void ItemCustomizeEnter();
    void ItemFoodEnter();
    void ItemLookEnter();
    void ItemTicketEnter();
};
