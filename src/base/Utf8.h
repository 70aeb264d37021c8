// UTF-8 text as characters. The game counts lengths in UTF-16 units: a kana is one, an emoji two.
// A malformed byte reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

constexpr char32_t Replacement = 0xFFFD;

// Removes the first character from a text that is not empty, and returns it.
char32_t next(std::string_view& text);
std::u32string decode(std::string_view text);
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);

int length(std::string_view text);
// The longest beginning of at most `units`. It never ends inside a character.
std::string cut(std::string_view text, int units);

} // namespace utf8
