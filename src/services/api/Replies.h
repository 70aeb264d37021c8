// What the game reads out of the server's small answers and the lists it keeps, apart from what it does with them.
// Each is linear in its input, and keeps no more than a bound: the input comes from outside.
#pragma once

#include "base/Text.h"

#include <map>

namespace replies {

// "key=value&key=value", line breaks anywhere removed; an entry without "=" is skipped, a repeated key keeps its first.
std::map<std::string, std::string> keyValues(std::string_view reply);

// Entries separated by CR LF, empty ones kept, no more than `most`.
Strings lines(std::string_view answer, size_t most);

// Pieces separated by ",", empty ones kept: the newest `most` of them, each no longer than `longest` bytes.
Strings storedList(std::string_view stored, size_t most, size_t longest);

} // namespace replies
