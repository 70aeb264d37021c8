// Numbers and truth values as text, with no locale. Saves depend on these exact forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace number {

std::string toText(int value);
std::string toText(int64_t value);
std::string toText(size_t value);
std::string toText(float value);    // %.7G
std::string toText(double value);   // %.15G
std::string toText(bool value);     // "True" or "False"
std::string grouped(int64_t value); // 1,234,567
// The same forms as toText, added to the end of a text.
void appendText(std::string& text, int value);
void appendText(std::string& text, float value);
void appendText(std::string& text, bool value);

// Surrounding white space and a leading plus are allowed; anything else, or a value out of range, gives nothing.
std::optional<int> tryInt(std::string_view text);
std::optional<int64_t> tryLong(std::string_view text);
std::optional<float> tryFloat(std::string_view text);
std::optional<double> tryDouble(std::string_view text);
std::optional<bool> tryBool(std::string_view text); // in any case

// The same, but a text that does not parse is a fault.
int toInt(std::string_view text);
int64_t toLong(std::string_view text);
float toFloat(std::string_view text);
double toDouble(std::string_view text);
bool toBool(std::string_view text);

} // namespace number
