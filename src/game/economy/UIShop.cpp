/*
 * Builds the list of goods for one shop and keeps its counts, buttons and currency plates current.
 * CreateShopList stores m_shopId, from which panes, prices, offers and currencies are worked out,
 * so it has to run before the list or the plates are updated. Rows and plates are tied to their
 * item by node name, which lets UpDateItemState redraw them without rebuilding the list.
 */
#include "game/economy/UIShop.h"

#include "base/Number.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/Hubs.h"
#include "game/economy/Display.h"
#include "game/economy/UIShopListObject.h"
#include "game/stage/GameMain.h"

namespace {

struct RowLook {
    const char* action;  // the template has a wording and a colour for each
    const char* handler; // of UIManager
};

RowLook lookOf(shop::Pane pane)
{
    switch (pane) {
    case shop::Pane::Dish: return {"cook", "OnItemBuyShow"};
    case shop::Pane::Customize: return {"buy", "OnShopCustomizeLookShow"};
    case shop::Pane::Ticket: return {"swap", "OnShopCustomizeLookShow"};
    case shop::Pane::Equipment: return {"look", "OnItemLookShow"};
    case shop::Pane::Count: break;
    }
    return {"buy", "OnItemBuyShow"};
}

// The id is searched for the kind of shop, and the first hit decides; a shop of no listed kind
// takes Money and Dia.
Strings currenciesOf(std::string_view shopId)
{
    if (text::contains(shopId, "CookShop"))
        return {"Eat08", "Eat09", "Eat01", "Eat02", "Eat03", "Eat04"};
    if (text::contains(shopId, "TicketShop"))
        return {"Ticket"};
    if (text::contains(shopId, "FancyShop"))
        return {"Dia"};
    return {"Money", "Dia"};
}

} // namespace

void UIShop::declare(Fields& fields)
{
    FIELD(m_List);
    FIELD(m_ShopListObject);
    FIELD(m_Dressings);
    FIELD(m_Plates);
    FIELD(m_Keeper);
    declarePanes(fields);
}

void UIShop::CreateShopList(const ShopData::ShopParam& _Shop)
{
    destroyShopList();
    m_shopId = _Shop.m_ID;
    for (const std::string& stockId : _Shop.m_ItemIDList) {
        // An id for which itemData() finds no item is left out, so the list can be shorter than
        // the shop's stock.
        if (const Shared<shop::Item> item = itemData().GetItemParam(shop::todaysItem(stockId)))
            addRow(*item);
    }
    // addRow sets neither the count nor the offer, so this has to follow once the rows exist.
    UpDateItemState();
}

void UIShop::addRow(const shop::Item& item)
{
    const auto [action, handler] = lookOf(shop::paneFor(item, m_shopId));
    Node& made = m_ShopListObject.with("item", item.m_ID)
                     .with("action", action)
                     .with("handler", handler)
                     .instantiate(&m_List->content());
    UIShopListObject& row = made.get<UIShopListObject>();
    row.m_Icon->setSprite(item.m_Sprite);
    row.m_ItemNameLabel->setText(item.m_Name);
    showPrice(*row.m_Price, item);
    m_ShopListItems.emplace_back(row);
}

void UIShop::showPrice(Node& holder, const shop::Item& item) const
{
    const bool cooked = shop::paneFor(item, m_shopId) == shop::Pane::Dish;
    holder.destroyChildren();
    // Goods other than dishes get a one-entry list, such as Money with 300 for an m_Buy of 300, so
    // both kinds share the loop.
    for (const auto& [id, amount] : cooked
             ? shop::recipeOf(item)
             : std::vector<shop::Ingredient>{{shop::currencyOf(item, m_shopId), item.m_Buy}}) {
        Template(cooked ? "shop-ingredient" : "shop-price")
            .with("sprite", itemData().GetItemParam(id)->m_Sprite.name())
            .with("amount", number::toText(amount))
            .instantiate(&holder);
    }
}

void UIShop::destroyShopList()
{
    m_List->scrollToStart();
    m_List->content().destroyChildren();
    m_ShopListItems.clear();
}

void UIShop::SetShopFrame(const std::string& _ID)
{
    for (const Ref<Node>& dressing : m_Dressings)
        dressing->setShown(text::contains(_ID, dressing->name()));
    // A vending machine has no keeper to look up, and the empty sprite then replaces the last
    // shop's portrait.
    const Ref<Node> keeper = text::contains(_ID, "VendingMachine") ? nullptr : gameMain().GetCharaObject(_ID);
    m_Keeper->setSprite(keeper ? display::portraitOf(*keeper) : SpriteRef());
}

void UIShop::UpDateItemState()
{
    for (const Ref<UIShopListObject>& row : m_ShopListItems) {
        row->m_CountLabel->setText(number::toText(shop::stockCount(row->name())));
        row->showOffer(shop::offerOf(*itemData().GetItemParam(row->name()), m_shopId));
    }
    SetShopCurrency();
}

void UIShop::UpdateItemEmpty()
{
    for (const Ref<UIShopListObject>& row : m_ShopListItems) {
        // The row's name with Get in front is the flag to look for; rows that fail either test
        // keep their offer.
        if (shop::boatMaterial(row->name()) && hasFlag("Get" + row->name()))
            row->showOffer(shop::Offer::SoldOut);
    }
}

void UIShop::SetShopCurrency()
{
    const Strings currencies = currenciesOf(m_shopId);
    for (const Ref<Node>& plate : m_Plates) {
        plate->setShown(contains(currencies, plate->name()));
        const int count = shop::held(plate->name());
        // Money is written in full. Other counts turn into 999+ only above MostHeld, so exactly
        // MostHeld is still shown as a number.
        const bool capped = plate->name() != "Money" && count > shop::MostHeld;
        plate->get<Label>("Label").setText(capped ? "999+" : number::grouped(count));
    }
}
