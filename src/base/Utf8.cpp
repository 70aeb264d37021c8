/*
 * Converts between UTF-8 and code points, and measures text in units of which a character from
 * 0x10000 up takes two, as in UTF-16. All reading goes through `next`, which takes one character
 * off the front of a view and gives Replacement for bytes that are not valid. Since it always
 * removes at least one byte, the loops built on it end on any input.
 */
#include "base/Utf8.h"

#include <bit>
#include <cstdint>

namespace utf8 {
namespace {

bool isCharacter(char32_t code)
{
    // The gap from 0xD800 to 0xDFFF holds surrogates, which are not characters.
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int bytesOf(char32_t character)
{
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

int unitsOf(char32_t character)
{
    return character < 0x10000 ? 1 : 2;
}

} // namespace

char32_t next(std::string_view& text)
{
    // The text must not be empty. Only the lead byte is removed until the whole sequence has
    // proved valid, so after a bad one reading resumes at the very next byte.
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits give the length: 0xE3 is 11100011, so 3 bytes. A count of 1 is a
    // continuation byte with no lead.
    const int bytes = std::countl_one(lead);
    if (bytes < 2 || bytes > 4 || int(text.size()) < bytes - 1)
        return Replacement;
    char32_t character = lead & (0x7F >> bytes);
    for (const char tail : text.substr(0, size_t(bytes - 1))) {
        if ((tail & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (tail & 0x3F);
    }
    // The length test refuses overlong forms: C0 80 decodes to 0, which needs one byte and not
    // two.
    if (!isCharacter(character) || bytesOf(character) != bytes)
        return Replacement;
    text.remove_prefix(size_t(bytes - 1));
    return character;
}

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += next(text);
    return characters;
}

std::string encode(char32_t character)
{
    if (!isCharacter(character))
        character = Replacement;
    const int bytes = bytesOf(character);
    if (bytes == 1)
        return std::string(1, char(character));
    // The cast keeps the low byte, which joins the length marker to the top bits. For 0x3042 that
    // is E0 with 3, so E3; the loop then adds 81 and 82.
    std::string text(1, char(0xFF00 >> bytes | character >> 6 * (bytes - 1)));
    for (int shift = 6 * (bytes - 2); shift >= 0; shift -= 6)
        text += char(0x80 | (character >> shift & 0x3F));
    return text;
}

std::string encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        text += encode(character);
    return text;
}

int length(std::string_view text)
{
    int units = 0;
    while (!text.empty())
        units += unitsOf(next(text));
    return units;
}

std::string cut(std::string_view text, int units)
{
    size_t kept = 0;
    // `kept` moves forward only after a character has fitted, since the break skips the loop's
    // step. A character of two units with one unit left is dropped whole.
    for (std::string_view rest = text; !rest.empty(); kept = text.size() - rest.size()) {
        units -= unitsOf(next(rest));
        if (units < 0)
            break;
    }
    return std::string(text.substr(0, kept));
}

} // namespace utf8
