/*
 * Computes the aquarium's prices, yields and limits, and reads single values out of position-based
 * lists of texts. Nothing here keeps state. Each reader fetches its text through the same
 * bounds-checked helper, then returns it as it is or parses it as a number, flag or time. The
 * integer formulas multiply through one helper that works in unsigned arithmetic, while the two
 * yield formulas go through float and round up.
 */
#include "data/GameUtils.h"

#include "base/Fault.h"
#include "base/Number.h"
#include "data/GameConstant.h"

#include <cmath>

namespace {

// The bounds check must come before the unchecked operator[]. A list of three texts has places 0
// to 2, so asking it for FishItemValue::Time, place 3, fails with the joined list in the message.
// The result refers into the list and lives no longer than it does.
const std::string& at(const Strings& values, size_t place)
{
    if (place >= values.size())
        fail("[{}] has no value {}", text::join(values, ","), place);
    return values[place];
}

// Wraps round on overflow.
int product(int a, int b)
{
    return int(uint32_t(a) * uint32_t(b));
}

} // namespace

int GameUtils::CalcExp(int level)
{
    return GameConstant::CalcExp(level);
}

// The price is 2 x basePrice x level², so a base of 100 at level 3 costs 200 x 9 = 1800.
int GameUtils::CalcBuildingMoneyPrice(int basePrice, int level)
{
    return product(product(2, basePrice), product(level, level));
}

int GameUtils::CalcBuildingLimitPrice(int basePrice, int level)
{
    return CalcBuildingMoneyPrice(basePrice, level);
}

// The result is basePrice / 25 x level², rounded up. The division is done in float, so the
// fraction survives until the end: 30 at level 2 is 1.2 x 4 = 4.8, which gives 5.
int GameUtils::CalcBuildingMoney(int basePrice, int level)
{
    return int(std::ceil(float(basePrice) / 25 * float(product(level, level))));
}

int GameUtils::CalcBuildingLimit(int limit, int level)
{
    return product(limit, level);
}

// A tenth of the selling price, rounded up, so any price above zero adds at least 1: 101 gives 11.
int GameUtils::CalcMuseumMoney(int sellPrice)
{
    return int(std::ceil(float(sellPrice) / 10));
}

std::string GameUtils::GetFishItemID(const Strings& values)
{
    return at(values, FishItemValue::ID);
}

std::string GameUtils::GetFishItemName(const Strings& values)
{
    return at(values, FishItemValue::Name);
}

float GameUtils::GetFishItemSize(const Strings& values)
{
    return number::toFloat(at(values, FishItemValue::Size));
}

DateTime GameUtils::GetFishItemTime(const Strings& values)
{
    return DateTime::parse(at(values, FishItemValue::Time));
}

float GameUtils::GetFishItemRaise(const Strings& values)
{
    return number::toFloat(at(values, FishItemValue::Raise));
}

DateTime GameUtils::GetFishItemFood(const Strings& values)
{
    return DateTime::parse(at(values, FishItemValue::Food));
}

float GameUtils::GetFishItemFirstSize(const Strings& values)
{
    return number::toFloat(at(values, FishItemValue::FirstSize));
}

bool GameUtils::GetFishItemLock(const Strings& values)
{
    return number::toBool(at(values, FishItemValue::Lock));
}

float GameUtils::GetItemEffectNum(const Strings& values)
{
    return number::toFloat(at(values, ItemEffectValue::Num));
}

float GameUtils::GetItemEffectTime(const Strings& values)
{
    return number::toFloat(at(values, ItemEffectValue::Time));
}

float GameUtils::GetDrinkItemPower(const Strings& values)
{
    return number::toFloat(at(values, ItemEffectValue::Num));
}

int GameUtils::GetOnigiriItemPower(const Strings& values)
{
    return number::toInt(at(values, ItemEffectValue::Num));
}

float GameUtils::GetBaitItemPower(const Strings& values)
{
    return number::toFloat(at(values, ItemEffectValue::Num));
}

float GameUtils::GetSprinkleItemPower(const Strings& values)
{
    return number::toFloat(at(values, ItemEffectValue::Num));
}

float GameUtils::GetSprinkleItemTime(const Strings& values)
{
    return number::toFloat(at(values, ItemEffectValue::Time));
}

std::string GameUtils::GetBoxEventItem(const Strings& values)
{
    return at(values, BoxEventValue::Item);
}

int GameUtils::GetBoxEventCount(const Strings& values)
{
    return number::toInt(at(values, BoxEventValue::Count));
}

std::string GameUtils::GetBoxEventText(const Strings& values)
{
    return at(values, BoxEventValue::Text);
}

// Only an empty text falls back to 1. A list with no element at all still fails in the lookup,
// before the default is reached.
int GameUtils::GetNPCEventText(const Strings& values)
{
    const std::string& talk = at(values, NPCEventValue::Text);
    return talk.empty() ? 1 : number::toInt(talk);
}

int GameUtils::GetBuildingEventMoney(const Strings& values)
{
    return number::toInt(at(values, BuildingEventValue::Money));
}

// The time's place must exist even when no time is set: a list holding the money alone fails,
// while money followed by an empty text gives no value.
std::optional<DateTime> GameUtils::GetBuildingEventTime(const Strings& values)
{
    const std::string& time = at(values, BuildingEventValue::Time);
    return time.empty() ? std::nullopt : std::optional(DateTime::parse(time));
}

std::string GameUtils::GetAreaEventChange(const Strings& values)
{
    return at(values, AreaEventValue::Change);
}

std::string GameUtils::GetUnlockEventName(const Strings& values)
{
    return at(values, UnlockEventValue::Name);
}

int GameUtils::GetUnlockEventPrice(const Strings& values)
{
    return number::toInt(at(values, UnlockEventValue::Price));
}
