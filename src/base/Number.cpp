/*
 * Turns numbers and truth values into text and back. Reading goes through one strict template that
 * gives nothing on failure, and the toInt family turns that nothing into a fault through
 * `require`. Writing a float has a quick path for whole numbers, which must give the same text as
 * the general format.
 */
#include "base/Number.h"

#include "base/Fault.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace number {
namespace {

template <class T>
std::optional<T> parse(std::string_view source)
{
    source = text::trim(source);
    // from_chars accepts a minus but no plus, so one plus is taken off. "+-5" keeps its plus and
    // is refused; otherwise it would read as -5.
    if (source.starts_with('+') && !source.starts_with("+-"))
        source.remove_prefix(1);
    T value{};
    const char* end = source.data() + source.size();
    const auto [stop, error] = std::from_chars(source.data(), end, value);
    // Stopping before the end means that something was left over, so "12a" gives nothing rather
    // than 12. Empty text and values out of range come back as errors.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// Hands on the value, or fails with the text as the caller gave it, white space included.
template <class T>
T require(std::optional<T> value, std::string_view source, const char* kind)
{
    if (!value)
        fail("\"{}\" is not {}", source, kind);
    return *value;
}

} // namespace

std::string toText(int value)
{
    // Built on appendText, so the two cannot drift apart.
    std::string text;
    appendText(text, value);
    return text;
}
std::string toText(int64_t value)
{
    return std::to_string(value);
}
std::string toText(size_t value)
{
    return std::to_string(value);
}
std::string toText(float value)
{
    std::string text;
    appendText(text, value);
    return text;
}
std::string toText(double value)
{
    return fmt::format("{:.15G}", value);
}
std::string toText(bool value)
{
    return value ? "True" : "False";
}

void appendText(std::string& text, int value)
{
    fmt::format_to(std::back_inserter(text), "{}", value);
}

void appendText(std::string& text, float value)
{
    // A whole number of up to seven digits reads the same either way, and is far quicker to write as one.
    if (value == std::trunc(value) && std::abs(value) < 1e7f && !(value == 0 && std::signbit(value)))
        return appendText(text, int(value));
    // Left for this format are fractions, values from 1e7 up, negative zero, infinities and NaN.
    // 1e7 becomes "1E+07", and negative zero keeps its sign as "-0".
    fmt::format_to(std::back_inserter(text), "{:.7G}", double(value));
}

void appendText(std::string& text, bool value)
{
    text += value ? "True" : "False";
}

std::string grouped(int64_t value)
{
    std::string digits = std::to_string(value);
    // Works from the right, so a comma put in does not shift the places still to come. The limit
    // of 1 for negative values keeps a comma from following the sign: -123456 gets one at 4, then
    // stops at 1, giving "-123,456".
    for (int at = int(digits.size()) - 3; at > (value < 0 ? 1 : 0); at -= 3)
        digits.insert(size_t(at), ",");
    return digits;
}

std::optional<int> tryInt(std::string_view source)
{
    return parse<int>(source);
}
std::optional<int64_t> tryLong(std::string_view source)
{
    return parse<int64_t>(source);
}
std::optional<float> tryFloat(std::string_view source)
{
    return parse<float>(source);
}
std::optional<double> tryDouble(std::string_view source)
{
    return parse<double>(source);
}

std::optional<bool> tryBool(std::string_view source)
{
    std::string word(text::trim(source));
    // Lowers only A to Z, by hand, so that no locale has a say.
    for (char& letter : word)
        letter = letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int toInt(std::string_view source)
{
    return require(tryInt(source), source, "a whole number");
}
int64_t toLong(std::string_view source)
{
    return require(tryLong(source), source, "a whole number");
}
float toFloat(std::string_view source)
{
    return require(tryFloat(source), source, "a number");
}
double toDouble(std::string_view source)
{
    return require(tryDouble(source), source, "a number");
}
bool toBool(std::string_view source)
{
    return require(tryBool(source), source, "true or false");
}

} // namespace number
