/*
 * Turns levels, zones and item strengths into the width of the gauge's zone, the damage to either
 * side, the landed size, the experience and the spawn weights. The damage functions use the zone
 * as an index into the weight tables, so the order of Zone's values and of the tables must stay
 * the same. Nothing is stored between calls.
 */
#include "game/fishing/FishingRules.h"

#include "base/Text.h"
#include "data/GameConstant.h"

#include <cmath>

namespace fishing {
namespace {

constexpr std::string_view BigFish[] = {"Fish036", "Fish136", "Fish229", "Fish279", "Fish280"};
constexpr float UnknownLevel = 200;

// By zone: how much each side's level weighs in the damage that it deals.
constexpr float FishLevelWeight[] = {4, 2, 1.5f, 0};
constexpr float PlayerLevelWeight[] = {0, 1.5f, 2, 4};

float fightingLevel(int fishLevel)
{
    return fishLevel < 0 ? UnknownLevel : float(fishLevel);
}

} // namespace

bool isBossLike(std::string_view fishId)
{
    return text::contains(fishId, "Fish80") || contains(BigFish, fishId);
}

// The power is a percentage taken off the full width: 25 leaves three quarters, and 100 or more
// leaves the minimum of 1.
float zoneWidth(float power)
{
    constexpr float full = GameConstant::FISHING_GAUGE_SIZE.x;
    return std::max(full + power * (full / -100), 1.0f);
}

bool isWithin(float x, float centre, float width)
{
    return centre - width / 2 <= x && x <= centre + width / 2;
}

float playerDamage(Zone zone, int playerLevel, int fishLevel, float stamina)
{
    if (zone == Zone::Critical)
        return 0;
    // A miss at player level 10 against fish level 12 gives 4 * 12 - 10 + 10 = 48, halved to 24 at
    // stamina 1.
    const float blow = FishLevelWeight[int(zone)] * fightingLevel(fishLevel) - float(playerLevel) + 10;
    return std::max(blow * 0.5f * stamina, 1.0f);
}

float fishDamage(Zone zone, int playerLevel, int fishLevel)
{
    if (zone == Zone::Miss)
        return 0;
    return std::max(PlayerLevelWeight[int(zone)] * float(playerLevel) - fightingLevel(fishLevel) + 10, 1.0f);
}

float landedSize(float drawn, float bait, float sizeMax)
{
    // Cut down, not rounded: 12.34 with a bait of 1.5 is 18.51 and lands as 18.5.
    return std::min(std::floor(drawn * bait * 10) / 10, sizeMax);
}

const char* sizeFanfare(float shareOfRange)
{
    // Every comparison with NaN is false, so without this test it would fall through to
    // result_exlarge.
    if (std::isnan(shareOfRange))
        return nullptr;
    if (shareOfRange <= 0.3f)
        return "result_small";
    if (shareOfRange <= 0.8f)
        return "result_medium";
    return shareOfRange <= 0.99f ? "result_large" : "result_exlarge";
}

int experienceGain(int exp, int fishLevel, int playerLevel)
{
    const int levelsAbove = fishLevel - playerLevel;
    if (levelsAbove <= 0)
        return exp;
    // For 100 points, a fish 5 levels above gives 100 + 150 = 250; from 10 levels above the bonus
    // stays at three times the points, 400 in all.
    return exp + int(levelsAbove < 10 ? float(exp * levelsAbove) * 0.3f : float(exp) * 3);
}

// The stronger the ground bait, the rarer the fish that it favours.
float boostedWeight(float weight, float sprinkle)
{
    const bool favoured =
        (sprinkle == 5 && weight <= 30) || (sprinkle == 10 && weight <= 20) || (sprinkle == 20 && weight <= 10);
    return std::min(favoured ? weight + sprinkle : weight, 100.0f);
}

} // namespace fishing
