// Turns a value into a row of the store's table and back. The type code carries the value's kind.
// Rows written by one version are read by the next, so every form is binding to the character.
#pragma once

#include "data/store/StoreValue.h"

// One row.
struct etc_data {
    std::string key;
    std::optional<std::string> value;
    std::optional<std::string> type;

    bool operator==(const etc_data&) const = default;
};

namespace codec {

// The longest value a row may hold. A late-game save's longest is a few kilobytes; anything near this limit was not
// written by the game, and reading it would hold the start of a game for a noticeable time.
inline constexpr size_t LongestValue = 256 * 1024;

etc_data createRecord(const std::string& key, const StoreValue& value);
// None for a row that cannot be decoded, or whose key or value is longer than LongestValue. A single number that does
// not parse is 0; in a list it is nothing.
std::optional<StoreValue> readRecord(const etc_data& record);
// True only for the same kind and the same content: 1 differs from 1L, and 0.0f from -0.0f.
bool ValueEquals(const StoreValue& a, const StoreValue& b);

} // namespace codec
