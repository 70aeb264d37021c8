// What the goods of a shop cost, in which currency, and whether the player can have them.
#pragma once

#include "data/master/ItemData.h"

namespace shop {

using Item = ItemData::ItemParam;

constexpr int MostHeld = 999;
constexpr int PlacesPerBoat = 2; // in each tank

enum class Pane { Count, Dish, Customize, Ticket, Equipment };
enum class Offer { Open, OutOfReach, SoldOut };

struct Ingredient {
    std::string id;
    int amount = 0;
};

// One of a kind, sold for the next boat. Buying it ends the story's pointer to the shop.
struct BoatMaterial {
    std::string_view id, boat, mapIcon, keeper;
};
const BoatMaterial* boatMaterial(std::string_view itemId);

Pane paneFor(const Item& item, std::string_view shopId);
std::string currencyOf(const Item& item, std::string_view shopId); // "Money", "Dia" or "Ticket"
std::vector<Ingredient> recipeOf(const Item& dish);
bool grantsLevels(std::string_view rodId);

int held(std::string_view itemId);         // 0 for none; "Money" is the purse
int stockCount(const std::string& itemId); // what a row shows
Offer offerOf(const Item& item, std::string_view shopId);
int steppedCount(int count, int price, int funds, int alreadyHeld); // of a count that has just been stepped

// The item that an entry of a shop's stock stands for today.
std::string todaysItem(const std::string& stockId);

} // namespace shop
