/*
 * Turns flat text into maps and lists by cutting it at separators. Malformed input never raises an
 * error here: what does not fit is skipped or cut off, and the caller gets what remains.
 */
#include "services/api/Replies.h"

#include "base/Log.h"

namespace {

// Like splitting, but it stops after `most` pieces.
Strings splitAtMost(std::string_view text, std::string_view separator, size_t most)
{
    Strings pieces;
    while (pieces.size() < most) {
        const size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos)
            break;
        // The separator goes with the piece, so "a,b,c" with "," and a limit of 2 gives "a" and
        // "b", and the rest is dropped.
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

} // namespace

namespace replies {

std::map<std::string, std::string> keyValues(std::string_view reply)
{
    std::string plain;
    std::ranges::copy_if(reply, std::back_inserter(plain), [](char c) { return c != '\r' && c != '\n'; });
    std::map<std::string, std::string> entries;
    for (const std::string& entry : text::split(plain, '&')) {
        // The first "=" divides the entry, so "b=2=3" gives the key "b" and the value "2=3".
        if (const size_t equals = entry.find('='); equals != entry.npos)
            entries.try_emplace(entry.substr(0, equals), entry.substr(equals + 1));
    }
    return entries;
}

Strings lines(std::string_view answer, size_t most)
{
    return splitAtMost(answer, "\r\n", most);
}

Strings storedList(std::string_view stored, size_t most, size_t longest)
{
    // A limit of zero has to leave here, because the comma count below starts at one and would
    // never match it.
    if (stored.empty() || most == 0)
        return {};
    // Only the newest are split out, however many there are: they begin after the most-th comma from the end.
    size_t start = 0, commas = 0;
    for (size_t i = stored.size(); i-- > 0;) {
        // For "a,b,c,d" and a limit of 2, the second comma from the end is at index 3, so the
        // split starts at 4 and gives "c" and "d".
        if (stored[i] == ',' && ++commas == most) {
            start = i + 1;
            logWarning("A stored list keeps only its newest {} entries", most);
            break;
        }
    }
    Strings pieces = text::split(stored.substr(start), ',');
    // Length is checked after the cut, so a dropped piece is not replaced by an older one.
    std::erase_if(pieces, [&](const std::string& piece) { return piece.size() > longest; });
    return pieces;
}

} // namespace replies
