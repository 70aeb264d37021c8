/*
 * Greys out a shop row whose offer is no longer open, and adds the sold-out mark only where that
 * is the reason.
 */
#include "game/economy/UIShopListObject.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/Widgets.h"

void UIShopListObject::declare(Fields& fields)
{
    FIELD(m_Icon);
    FIELD(m_Empty);
    FIELD(m_BuyButtonOff);
    FIELD(m_Price);
    FIELD(m_ItemNameLabel);
    FIELD(m_CountLabel);
    FIELD(m_BuyButton);
}

void UIShopListObject::showOffer(shop::Offer offer)
{
    // An open offer passes both tests, so it leaves the row as it was.
    if (offer != shop::Offer::Open)
        showTwin(m_BuyButton->node(), *m_BuyButtonOff, false);
    if (offer == shop::Offer::SoldOut)
        m_Empty->show();
}
