// The kinds of value that the store holds. The game itself stores only single values; lists and dictionaries come from
// an earlier release. Copies share nothing, and `std::monostate` is "nothing".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using StoreScalar = std::variant<std::monostate, std::string, int, uint32_t, int64_t, float, double, bool>;
using StoreScalars = std::vector<StoreScalar>;

enum class ElementKind { Text, Int, UInt, Long, Float, Double, Bool };

struct StoreList {
    ElementKind kind = ElementKind::Text;
    StoreScalars elements;

    bool operator==(const StoreList&) const = default;
};

struct StoreListOfLists {
    ElementKind kind = ElementKind::Text;
    std::vector<std::optional<StoreScalars>> rows;

    bool operator==(const StoreListOfLists&) const = default;
};

// A row has room for two levels and no more.
using InnerDictionary = std::map<std::string, StoreScalar>;
using StoreDictionary = std::map<std::string, std::variant<StoreScalar, InnerDictionary>>;

using StoreValue = std::variant<std::monostate, std::string, int, uint32_t, int64_t, float, double, bool, StoreList,
                                StoreListOfLists, StoreDictionary>;
using StoreMap = std::map<std::string, StoreValue, std::less<>>;

inline StoreValue toStoreValue(const StoreScalar& scalar)
{
    return std::visit([](const auto& value) { return StoreValue(value); }, scalar);
}
