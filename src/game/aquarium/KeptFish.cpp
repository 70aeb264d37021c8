/*
 * Turns the text values of an inventory item into a checked KeptFish. The species, the size and
 * the raise must be usable, or find returns nothing; the remaining values fall back to a default.
 * inAllTanks goes through find as well, so it skips damaged entries.
 */
#include "game/aquarium/KeptFish.h"

#include "base/Number.h"
#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"

std::optional<KeptFish> KeptFish::find(const std::string& guid)
{
    using Value = GameUtils::FishItemValue;
    const Shared<Strings> item = playerData().GetItemValue(guid);
    // Lock is the last value an item must have; Growth comes after it and may be missing.
    if (!item || item->size() <= Value::Lock || fishData().GetFishNum(item->at(Value::ID)) < 0)
        return std::nullopt;

    const Strings& values = *item;
    const auto size = number::tryFloat(values[Value::Size]), raise = number::tryFloat(values[Value::Raise]);
    if (!size || !raise || *raise <= 0)
        return std::nullopt;
    // An unreadable first size becomes the present size, as if the fish had not grown, and an
    // unreadable date becomes now, so its age starts at zero.
    return KeptFish{
        .guid = guid,
        .name = values[Value::Name],
        .species = fishData().GetFishParam(values[Value::ID]),
        .size = *size,
        .firstSize = number::tryFloat(values[Value::FirstSize]).value_or(*size),
        .raise = *raise,
        .caught = DateTime::tryParse(values[Value::Food]).value_or(DateTime::now()),
        .locked = number::tryBool(values[Value::Lock]).value_or(false),
        .justGrown = values.size() > Value::Growth && values[Value::Growth] == "Max",
    };
}

std::vector<KeptFish> KeptFish::inAllTanks()
{
    std::vector<KeptFish> all;
    for (const std::string& guid : playerData().GetAquaAllFishList()) {
        if (auto fish = find(guid))
            all.push_back(std::move(*fish));
    }
    return all;
}

int KeptFish::priceAt(float itsSize) const
{
    return gameManager().CheckFishValue(species->m_ID, itsSize);
}
