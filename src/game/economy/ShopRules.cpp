/*
 * Works out, for an item and a shop's id, which pane sells it, in which currency, and whether it
 * is open, out of reach or sold out. paneFor is the root: currencyOf builds on it, canPay on both,
 * and offerOf joins canPay to the sold-out and stock checks. The player's data is read afresh on
 * every call and no purchase is carried out here. Only todaysItem can set off a change, by having
 * a daily pick drawn.
 */
#include "game/economy/ShopRules.h"

#include "base/Number.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/stage/GameMain.h"
#include "platform/Platform.h"

namespace shop {
namespace {

using Category = ItemData::ItemCategory;

constexpr BoatMaterial boatMaterials[]{
    {"Parts08", "Boat03", "RyuEvent04", "ZovraShop_03"},
    {"Parts09", "Boat04", "MainStoryShark09", "ZovraShop_06"},
};
constexpr std::string_view dishes[]{"Eat05", "Eat06", "Eat07"};
constexpr std::string_view ingredients[]{"Eat08", "Eat09", "Eat03",
                                         "Eat01", "Eat04", "Eat02"}; // a dish's values 1 to 6
constexpr std::string_view novelties[]{"Rod05", "Rod14", "Rod15", "Rod18"};
constexpr std::string_view dailyPicks[]{"FancyShop_91", "FancyShop_92", "FancyShop_93"};

// They turn into radars as they are bought.
bool isRadarForSale(std::string_view itemId)
{
    return itemId == "Power01" || itemId == "Power02";
}

bool isSoldOut(const Item& item)
{
    // Only categories None and Other can sell out. A boat material also counts as sold out when it
    // is no longer held, as long as its boat is held or a flag such as GetParts08 is set.
    if (item.m_Category != Category::None && item.m_Category != Category::Other)
        return false;
    const BoatMaterial* material = boatMaterial(item.m_ID);
    return held(item.m_ID) > 0 || (material && (held(material->boat) > 0 || hasFlag("Get" + item.m_ID)));
}

bool canPay(const Item& item, std::string_view shopId)
{
    switch (paneFor(item, shopId)) {
    case Pane::Equipment: return true; // anyone may look; its pane checks the coins
    case Pane::Dish:
        return std::ranges::all_of(recipeOf(item), [](const Ingredient& part) { return held(part.id) >= part.amount; });
    default: return held(currencyOf(item, shopId)) >= item.m_Buy;
    }
}

} // namespace

const BoatMaterial* boatMaterial(std::string_view itemId)
{
    const auto found = std::ranges::find(boatMaterials, itemId, &BoatMaterial::id);
    return found == std::end(boatMaterials) ? nullptr : found;
}

Pane paneFor(const Item& item, std::string_view shopId)
{
    // Accessories are settled first, and for them alone the shop's id decides the pane.
    if (item.m_Category == Category::Accessory_A || item.m_Category == Category::Accessory_B)
        return text::contains(shopId, "TicketShop") ? Pane::Ticket : Pane::Customize;
    if (contains(dishes, item.m_ID))
        return Pane::Dish;
    // A boat material may share these categories, yet it goes to the count pane like ordinary
    // goods.
    const bool unique = item.m_Category == Category::None || item.m_Category == Category::Other;
    return unique && !boatMaterial(item.m_ID) ? Pane::Equipment : Pane::Count;
}

std::string currencyOf(const Item& item, std::string_view shopId)
{
    const Pane pane = paneFor(item, shopId);
    if (pane == Pane::Ticket)
        return "Ticket";
    // Dishes answer Money as well, although canPay judges them by their ingredients.
    return pane == Pane::Customize || isRadarForSale(item.m_ID) ? "Dia" : "Money";
}

std::vector<Ingredient> recipeOf(const Item& dish)
{
    std::vector<Ingredient> recipe;
    for (size_t i = 0; i < std::size(ingredients); ++i) {
        // Value i + 1 belongs to ingredient i, and an empty value leaves it out. With "2" in value
        // 1 and "1" in value 3, the dish needs two Eat08 and one Eat03.
        if (const std::string& amount = dish.m_Value.at(i + 1); !amount.empty())
            recipe.push_back({std::string(ingredients[i]), number::toInt(amount)});
    }
    return recipe;
}

bool grantsLevels(std::string_view rodId)
{
    return text::contains(rodId, "Rod") && !contains(novelties, rodId);
}

int held(std::string_view itemId)
{
    // A negative state is raised to 0, so that callers can compare and add counts directly.
    return itemId == "Money" ? playerData().GetMoney() : std::max(playerData().CheckItemState(itemId), 0);
}

int stockCount(const std::string& itemId)
{
    if (isRadarForSale(itemId))
        return held(text::replace(itemId, "Power", "Radar"));
    const int count = held(itemId);
    return count > 0 && text::contains(itemId, "Accessory") ? count + playerData().CheckAllAquaAccessory(itemId)
                                                            : count;
}

Offer offerOf(const Item& item, std::string_view shopId)
{
    if (isSoldOut(item))
        return Offer::SoldOut;
    return stockCount(item.m_ID) < MostHeld && canPay(item, shopId) ? Offer::Open : Offer::OutOfReach;
}

// Above what the purse allows it wraps to 1, and below 1 to the most that can be bought.
int steppedCount(int count, int price, int funds, int alreadyHeld)
{
    // The product is taken in 64 bits, since 999 times a high price can exceed an int.
    if (int64_t(count) * price > funds)
        return 1;
    if (count > 0)
        return count;
    // With a price of 100, funds of 450 and 990 held, stepping below 1 leaves room for 9; they
    // would cost 900, so the result is 450 / 100 = 4. The result is at least 1.
    const int room = MostHeld - alreadyHeld;
    return std::max(int64_t(room) * price <= funds ? room : funds / price, 1);
}

std::string todaysItem(const std::string& stockId)
{
    if (!contains(dailyPicks, stockId))
        return stockId;
    const Preferences& picks = Platform::get().preferences();
    // The entry's id doubles as the preference key. When the stored pick names no item, one is
    // drawn, and the preference is read again for the result.
    if (!itemData().GetItemParam(picks.getString(stockId)))
        gameMain().drawDailyPick(stockId);
    return picks.getString(stockId);
}

} // namespace shop
