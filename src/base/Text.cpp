/*
 * Splits, trims, joins and matches text, and reads whole files. The functions walk a view by
 * cutting off its front, so the source is not copied or changed; what they return is a copy,
 * except for `trim`, which returns a view into the caller's text.
 */
#include "base/Text.h"

#include <fstream>
#include <sstream>

namespace text {

// ASCII only: wider spaces in UTF-8 text count as ordinary characters.
constexpr std::string_view whiteSpace = " \t\r\n";

Strings split(std::string_view text, char separator)
{
    return split(text, std::string_view(&separator, 1));
}

Strings split(std::string_view text, std::string_view separator)
{
    if (separator.empty()) // it would be found at every place without the text ever getting shorter
        return {std::string(text)};
    Strings pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        pieces.emplace_back(text.substr(0, end));
    // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

Strings words(std::string_view text)
{
    Strings result;
    // Trimming first puts a word at the front of the view, so each piece is non-empty and the loop
    // moves on. After the last word nothing remains and it ends.
    while (!(text = trim(text)).empty()) {
        result.emplace_back(text.substr(0, text.find_first_of(whiteSpace)));
        text.remove_prefix(result.back().size());
    }
    return result;
}

std::string join(const Strings& pieces, std::string_view separator)
{
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i)
        result.append(i ? separator : "").append(pieces[i]);
    return result;
}

std::string_view trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(whiteSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match for ever without shortening the text, so it leaves the text as
    // it is.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

bool matches(std::string_view text, std::string_view pattern)
{
    const size_t star = pattern.find('*');
    if (star == pattern.npos)
        return text == pattern;
    if (!text.starts_with(pattern.substr(0, star)))
        return false;
    // Tries each length for the star, from none to all that is left, and matches the remainder by
    // recursion. For "abc" and "a*c", "bc" fails against "c", then "c" fits. Each further star
    // nests another such search.
    for (size_t rest = star; rest <= text.size(); ++rest) {
        if (matches(text.substr(rest), pattern.substr(star + 1)))
            return true;
    }
    return false;
}

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    // Opened at its end so that tellg gives the size; binary mode keeps the bytes and the size in
    // step.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    // Read at once into a string of the file's size; a file that is not seekable is read as it comes.
    if (const std::streamoff size = file.tellg(); size >= 0 && file.seekg(0)) {
        std::string content(size_t(size), '\0');
        // A short read, or bytes beyond the size first seen, means that the size was not the true
        // length. The file is then read again from the start.
        if (file.read(content.data(), size) && file.peek() == std::char_traits<char>::eof())
            return content;
        // The failed read leaves error flags that would make further reading fail, so they are
        // cleared first.
        file.clear();
        file.seekg(0);
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace text
