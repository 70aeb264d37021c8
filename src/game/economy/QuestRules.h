// What a quest asks for and what it pays, as plain functions of its definition, its target and the player's level.
// Rewards are worked out in 32-bit floats, in the order written: reordering changes them by one here and there.
#pragma once

#include "data/master/FishData.h"
#include "game/economy/QuestData.h"

namespace quest {

using Type = QuestData::QuestType;

constexpr bool isBySize(Type type)
{
    return type == Type::SizeMin || type == Type::SizeMax;
}

// `amount` is a number of fish or items, or for a quest by size the centimetres.
int drawFishAmount(Type type, const std::string& defined, const FishData::FishParam& fish);
int fishCoins(Type type, const FishData::FishParam& fish, int amount);
int drawFishDiamonds(Type type, const FishData::FishParam& fish, int amount);
int fishExp(Type type, const FishData::FishParam& fish, int amount);

int drawItemAmount(int playerLevel);
int itemCoins(int price, int amount);
int drawItemDiamonds(int amount);
int itemExp(int playerLevel, int amount);
int itemLevel(int amount); // the level that the board shows

// Whether such a fish may be handed in for a quest with these values.
bool accepts(Type type, const Strings& questValues, std::string_view species, float size);

} // namespace quest
