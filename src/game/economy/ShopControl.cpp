/*
 * Carries out purchases on the shop screen. ShopShow fills the list for one shop, ItemCount sets
 * how many to buy, and each way of buying takes its payment through pay and hands the goods over
 * through deliver. The chosen offer, the shop id and the count live on the screen, so an offer has
 * to be chosen before the buying methods run.
 */
#include "game/economy/ShopControl.h"

#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/economy/ShopRules.h"
#include "game/economy/UIShop.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIManager.h"

namespace {

UIShop& screen()
{
    return *ui().m_Shop;
}

void pay(const std::string& currency, int price)
{
    // A currency other than Money is the id of an item, which is how the ingredients of a recipe
    // are paid for too.
    if (currency == "Money")
        gameManager().UseMoney(price);
    else
        gameManager().RemoveItem(currency, price);
}

void deliver(int count)
{
    gameManager().giveItem(screen().m_offer->m_ID, count);
    gameManager().refreshMoneyLabels();
    screen().UpDateItemState();
}

} // namespace

void ShopControl::ShopShow(const std::string& _ID)
{
    logInfo("{}", _ID);
    const Shared<ShopData::ShopParam> stock = ShopData::m_Instance->GetShopParam(_ID);
    if (!stock)
        return;
    screen().CreateShopList(*stock);
    screen().node().show();
    screen().SetShopFrame(_ID);
}

void ShopControl::ShopClose()
{
    screen().destroyShopList();
    screen().node().hide();
}

void ShopControl::ItemCount(int _Num)
{
    const shop::Item& item = *screen().m_offer;
    const int funds = shop::held(shop::currencyOf(item, screen().m_shopId));
    // The step is added to the present count; price, funds and the number already held then settle
    // the result.
    screen().setBuyCount(shop::steppedCount(screen().m_buyCount + _Num, item.m_Buy, funds, shop::held(item.m_ID)));
}

void ShopControl::ItemBuyEnter()
{
    const shop::Item& item = *screen().m_offer;
    // A boat material is paid for like other items, but buying it also sets its flag and removes
    // the icons that point to it.
    if (const shop::BoatMaterial* material = shop::boatMaterial(item.m_ID)) {
        playerData().AddEventFlag("Get" + item.m_ID);
        start(eventControl().DeleteEventMapIcon(std::string(material->mapIcon)));
        eventControl().GetCharaEvent(material->keeper).ChangeIcon(EventObject::IconModeType::None);
    }
    pay(shop::currencyOf(item, screen().m_shopId), screen().m_buyCount * item.m_Buy);
    deliver(screen().m_buyCount);
}

void ShopControl::exchange(const std::string& currency)
{
    pay(currency, screen().m_offer->m_Buy);
    deliver(1);
}

void ShopControl::ItemFoodEnter()
{
    for (const shop::Ingredient& ingredient : shop::recipeOf(*screen().m_offer))
        pay(ingredient.id, ingredient.amount);
    deliver(1);
}

void ShopControl::ItemLookEnter()
{
    exchange("Money");
    screen().UpdateItemEmpty();
    m_EquipItem = screen().m_offer->m_ID;
    if (shop::grantsLevels(m_EquipItem)) {
        start(screen().SetEquipmentResult(screen().m_offer));
    } else if (text::contains(m_EquipItem, "Boat")) {
        // A boat sets both fish limits to the same fixed number rather than adding to them.
        playerData().SetMaxFish(shop::PlacesPerBoat);
        playerData().SetAquaFishMax(shop::PlacesPerBoat);
    }
}
