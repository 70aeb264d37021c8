// The game's one source of chance. A seed gives the same draws on every platform, which the standard
// distributions do not promise. Until it is seeded, it starts from the system's entropy.
#pragma once

#include "base/Fault.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class Random {
public:
    Random() = delete;

    static void seed(uint64_t seed);

    // From `low` up to but not including `high`; `low` when the range is empty.
    static int range(int low, int high);
    // Between the two, both included, in either order.
    static float range(float low, float high);
    // 32 hexadecimal digits in the groups 8-4-4-4-12, for things that need an identity of their own.
    static std::string uniqueId();

    // An empty list is a fault.
    template <class T>
    static T GetAtRandom(const std::vector<T>& list)
    {
        if (list.empty())
            fail("リストが空です！");
        return list[size_t(range(0, int(list.size())))];
    }

    // Removes the first element that equals the drawn one.
    template <class T>
    static T GetAndRemoveAtRandom(std::vector<T>& list)
    {
        T drawn = GetAtRandom(list);
        list.erase(std::find(list.begin(), list.end(), drawn));
        return drawn;
    }
};
