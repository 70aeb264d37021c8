/*
 * Works out amounts, coins, diamonds and experience for quests, and decides which fish a quest
 * accepts. Two sets of limits turn a level or an item amount into a grade from 0 to 4, which picks
 * a row of the tables. Fish coins and experience come from the fish's own figures instead, by one
 * formula for quests by number and another for those by size.
 */
#include "game/economy/QuestRules.h"

#include "base/Number.h"
#include "base/Random.h"
#include "data/GameConstant.h"

#include <cmath>

namespace quest {
namespace {

struct Range {
    int least, most;
    int draw() const { return Random::range(least, most + 1); }
};

// Quests come in five grades: by the level of the fish or the player, or by the number of items.
constexpr int levelLimits[]{20, 40, 60, 80};
constexpr int amountLimits[]{3, 10, 20, 35};

constexpr Range diamonds[]{{1, 1}, {1, 4}, {1, 9}, {3, 19}, {5, 19}};
constexpr Range itemAmounts[]{{1, 2}, {1, 9}, {1, 19}, {1, 34}, {1, 49}};

struct ItemGrade {
    int level;
    float coinFactor;
    int coinBonus;
    float expFactor;
};
constexpr ItemGrade itemGrades[]{
    {1, 0.8f, 0, 0.8f}, {20, 1, 0, 1}, {40, 1.25f, 0, 1.25f}, {60, 1.5f, 10000, 1.5f}, {80, 1.5f, 30000, 2},
};

constexpr std::pair<std::string_view, Range> fishAmounts[]{
    {"Random", {1, 99}},
    {"RandomLow", {1, 2}},
    {"RandomMid", {5, 19}},
    {"RandomHigh", {41, 99}},
};

// Counts the limits below the value, so a limit itself belongs to the lower grade: with the level
// limits 20 gives 0, 21 gives 1 and 81 gives 4. Tables indexed by the result need five entries.
size_t gradeOf(int value, const int (&limits)[4])
{
    return size_t(std::ranges::count_if(limits, [&](int limit) { return value > limit; }));
}

int floored(float value)
{
    return int(std::floor(value));
}

// The smaller the size asked for, the more it pays, whichever way the quest compares.
float sizeFactor(const FishData::FishParam& fish, int size)
{
    return fish.m_SizeMax / float(size) + 1;
}

} // namespace

int drawFishAmount(Type type, const std::string& defined, const FishData::FishParam& fish)
{
    // Here "Random" means a size within the fish's own range; in a quest by number it means 1 to
    // 99 fish.
    if (isBySize(type) && defined == "Random")
        return floored(Random::range(fish.m_SizeMin, fish.m_SizeMax));
    for (const auto& [name, range] : fishAmounts) {
        if (defined == name)
            return range.draw();
    }
    return number::toInt(defined);
}

int fishCoins(Type type, const FishData::FishParam& fish, int amount)
{
    // Sold at 100 with rank 2, a fish is worth 300, so 4 of them pay 1200. By size, 30 asked of a
    // species that reaches 60 pays (60 / 30 + 1) * 300 = 900.
    const int worth = fish.m_Sell + fish.m_Sell * fish.m_Rank;
    return isBySize(type) ? floored(sizeFactor(fish, amount) * float(worth)) : amount * worth;
}

int drawFishDiamonds(Type type, const FishData::FishParam& fish, int amount)
{
    return diamonds[gradeOf(fish.m_Lv, levelLimits)].draw() * (isBySize(type) ? amount : 1);
}

int fishExp(Type type, const FishData::FishParam& fish, int amount)
{
    if (isBySize(type))
        return floored(sizeFactor(fish, amount) * float(fish.m_Exp));
    return floored((float(fish.m_Rank) * 0.1f + 1) * float(fish.m_Exp) * float(amount));
}

int drawItemAmount(int playerLevel)
{
    return itemAmounts[gradeOf(playerLevel, levelLimits)].draw();
}

int itemCoins(int price, int amount)
{
    const ItemGrade& grade = itemGrades[gradeOf(amount, amountLimits)];
    // 40 items at 100 are in grade 4: 4000 * 1.5 + 30000 = 36000.
    return floored(float(price * amount) * grade.coinFactor) + grade.coinBonus;
}

int drawItemDiamonds(int amount)
{
    return diamonds[gradeOf(amount, amountLimits)].draw();
}

int itemExp(int playerLevel, int amount)
{
    const int64_t nextLevel = GameConstant::NextExp(playerLevel + 1, GameConstant::ALLExp(playerLevel));
    return floored(itemGrades[gradeOf(amount, amountLimits)].expFactor * (float(nextLevel) * 0.1f));
}

int itemLevel(int amount)
{
    return itemGrades[gradeOf(amount, amountLimits)].level;
}

bool accepts(Type type, const Strings& questValues, std::string_view species, float size)
{
    if (species != questValues.at(QuestData::QuestValue::Target))
        return false;
    if (!isBySize(type))
        return type == Type::Deli;
    const float asked = number::toFloat(questValues.at(QuestData::QuestValue::Amount));
    // SizeMax sets a lower bound and SizeMin an upper one, both inclusive: with 30 asked, a fish
    // of 35 passes for SizeMax and one of 25 for SizeMin.
    return type == Type::SizeMax ? size >= asked : size <= asked;
}

} // namespace quest
