// Small operations on UTF-8 text and on lists.
#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Strings = std::vector<std::string>;

namespace text {

// Keeps empty pieces, trailing ones too: "" is one empty piece.
Strings split(std::string_view text, char separator);
Strings split(std::string_view text, std::string_view separator);
// The runs of characters between white space.
Strings words(std::string_view text);
std::string join(const Strings& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
// Replaces every occurrence; what was put in is not scanned again.
std::string replace(std::string_view text, std::string_view from, std::string_view to);
// `*` in the pattern stands for any run of characters.
bool matches(std::string_view text, std::string_view pattern);
inline bool contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != text.npos;
}

inline bool containsAny(std::string_view text, std::initializer_list<std::string_view> pieces)
{
    return std::ranges::any_of(pieces, [text](std::string_view piece) { return contains(text, piece); });
}

std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace text

template <class List, class Value>
bool contains(const List& list, const Value& value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Returns whether there was one.
template <class List, class Value>
bool removeFirst(List& list, const Value& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}
