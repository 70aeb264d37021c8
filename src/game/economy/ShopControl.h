// Opens a shop and carries out what the player buys there. A purchase reaches the store with the next save.
// The kind of shop is in its id: "ZovraShop_01", "TicketShop_02", "VendingMachine01".
#pragma once

#include "engine/scene/Component.h"

class ShopControl : public Component {
public:
    std::string m_EquipItem; // the rod or boat just bought, until the player has said whether to use it

    void ShopShow(const std::string& _ID);
    void ShopClose();
    void ItemCount(int _Num);

    // Each buys what the open pane offers.
    void ItemBuyEnter();
    void ItemCustomizeEnter() { exchange("Dia"); }
    void ItemTicketEnter() { exchange("Ticket"); }
    void ItemFoodEnter();
    void ItemLookEnter();

private:
    void exchange(const std::string& currency);
};
