// The building formulas, and readers for the lists of texts in which items, caught fish and event markers keep their
// values by position. A list that is too short, or a text that does not parse, is a fault.
#pragma once

#include "base/DateTime.h"
#include "base/Text.h"

class GameUtils {
public:
    GameUtils() = delete;

    // The places, usable as indices: values.at(GameUtils::FishItemValue::Size).
    struct FishItemValue {
        // Growth is "None", then "Max" at full size, then "Check" once the player has seen that.
        enum : int { ID, Name, Size, Time, Raise, Food, FirstSize, Lock, Growth };
    };
    struct ItemEffectValue {
        enum : int { Num, Time };
    };
    struct AreaEventValue {
        enum : int { Change };
    };
    struct UnlockEventValue {
        enum : int { Name, Price };
    };
    struct NPCEventValue {
        enum : int { Text };
    };
    struct BuildingEventValue {
        enum : int { Money, Time };
    };
    struct BoxEventValue {
        enum : int { Item, Count, Text };
    };

    static int CalcExp(int level);
    static int CalcBuildingMoneyPrice(int basePrice, int level);
    static int CalcBuildingLimitPrice(int basePrice, int level);
    static int CalcBuildingMoney(int basePrice, int level); // what an upgrade adds to the hourly yield
    static int CalcBuildingLimit(int limit, int level);
    static int CalcMuseumMoney(int sellPrice); // what a donated fish adds to the hourly yield

    static std::string GetFishItemID(const Strings& values);
    static std::string GetFishItemName(const Strings& values);
    static float GetFishItemSize(const Strings& values);
    static DateTime GetFishItemTime(const Strings& values);
    static float GetFishItemRaise(const Strings& values);
    static DateTime GetFishItemFood(const Strings& values);
    static float GetFishItemFirstSize(const Strings& values);
    static bool GetFishItemLock(const Strings& values);

    static float GetItemEffectNum(const Strings& values);
    static float GetItemEffectTime(const Strings& values); // minutes
    static float GetDrinkItemPower(const Strings& values);
    static int GetOnigiriItemPower(const Strings& values);
    static float GetBaitItemPower(const Strings& values);
    static float GetSprinkleItemPower(const Strings& values);
    static float GetSprinkleItemTime(const Strings& values);

    static std::string GetBoxEventItem(const Strings& values);
    static int GetBoxEventCount(const Strings& values);
    static std::string GetBoxEventText(const Strings& values);
    static int GetNPCEventText(const Strings& values); // the talk number; the empty text is 1
    static int GetBuildingEventMoney(const Strings& values);
    static std::optional<DateTime> GetBuildingEventTime(const Strings& values); // none for the empty text
    static std::string GetAreaEventChange(const Strings& values);
    static Strings GetAreaEventSpawn(const Strings& values) { return values; }
    static std::string GetUnlockEventName(const Strings& values);
    static int GetUnlockEventPrice(const Strings& values);
};
