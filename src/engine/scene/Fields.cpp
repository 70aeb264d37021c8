/*
 * Turns scene text into field values and finds the fields and handlers that a component declares.
 * The parseField overloads serve single values, and listPieces cuts up lists that need unescaping.
 * placesOf runs `declare` once for a class and remembers offsets, which `of` turns into addresses
 * in a given component; handlersOf runs `declare` on every call.
 */
#include "engine/scene/Fields.h"

#include "base/Number.h"

#include <charconv>
#include <typeinfo>
#include <unordered_map>

void parseField(std::string_view text, bool& value)
{
    value = text == "1" || text == "true" || (text != "0" && text != "false" && number::toBool(text));
}
void parseField(std::string_view text, int& value)
{
    value = number::toInt(text);
}
void parseField(std::string_view text, int64_t& value)
{
    value = number::toLong(text);
}
void parseField(std::string_view text, float& value)
{
    value = number::toFloat(text);
}
void parseField(std::string_view text, std::string& value)
{
    if (text.find("\\n") == text.npos)
        value.assign(text);
    else
        value = text::replace(text, "\\n", "\n");
}

namespace {

// The first word of `text` at or after `from`, which moves past it; empty at the end.
std::string_view nextWord(std::string_view text, size_t& from)
{
    // Both searches give npos at the end, which min turns into the text's size. For "3 4" the
    // calls return "3", "4" and then an empty word.
    const size_t start = std::min(text.find_first_not_of(" \t\r\n", from), text.size());
    from = std::min(text.find_first_of(" \t\r\n", start), text.size());
    return text.substr(start, from - start);
}

} // namespace

void parseField(std::string_view text, Vec2& value)
{
    size_t at = 0;
    const std::string_view first = nextWord(text, at), second = nextWord(text, at);
    // The third call must find nothing: "2" gives (2, 2) and "1 2" gives (1, 2), but "1 2 3" and
    // blank text fail.
    if (first.empty() || !nextWord(text, at).empty())
        fail("\"{}\" is not one or two numbers", text);
    value = {number::toFloat(first), number::toFloat(second.empty() ? first : second)};
}

void parseField(std::string_view text, Color& value)
{
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // from_chars stops at the first character that is not a hex digit, so "#12G456" ends early and
    // is refused. Eight digits just fit the 32 bits.
    if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        fail("\"{}\" is not a colour like #RRGGBB", text);
    // "#FF000080" splits into FF0000 for the colour and 80, which is 128 / 255 or about 0.5, for
    // the alpha.
    value = text.size() == 7 ? Color::hex(bits) : Color::hex(bits >> 8, float(bits & 255) / 255);
}

int parseEnum(std::string_view text, std::string_view names)
{
    // With "None Wait=5 Up" the values are 0, 5 and 6: a number after "=" resets the count, and
    // the next name goes on from there.
    int value = 0;
    size_t at = 0;
    for (std::string_view entry; !(entry = nextWord(names, at)).empty();) {
        const size_t equals = entry.find('=');
        if (equals != entry.npos)
            value = number::toInt(entry.substr(equals + 1));
        if (entry.substr(0, equals) == text)
            return value;
        ++value;
    }
    fail("\"{}\" is not one of: {}", text, names);
}

std::vector<Fields::Field> Fields::of(Component& component)
{
    std::vector<Field> fields;
    const std::vector<Place>& places = placesOf(component);
    fields.reserve(places.size());
    for (const Place& place : places)
        fields.push_back({place.name, place.in(component), place.kind, place.required});
    return fields;
}

// Scenes are built and copied on the main thread only.
const std::vector<Fields::Place>& Fields::placesOf(Component& component)
{
    static std::unordered_map<const std::type_info*, std::vector<Place>> known;
    // A scene lists many components of one class in a row.
    static const std::type_info* lastType = nullptr;
    // Can point into the map because an unordered_map does not move its elements when it grows;
    // the references returned to callers last for the same reason.
    static const std::vector<Place>* lastPlaces = nullptr;
    if (&typeid(component) == lastType)
        return *lastPlaces;
    const auto [entry, isNew] = known.try_emplace(&typeid(component));
    if (isNew) {
        Fields fields;
        component.declare(fields);
        // Offsets are counted from the Component part of the object, the same base that Place::in
        // adds them to. A field 48 bytes after it in this object is 48 bytes after it in others of
        // the class.
        const char* start = reinterpret_cast<const char*>(&component);
        for (const Field& field : fields.m_fields)
            entry->second.push_back(
                {field.name, static_cast<const char*>(field.address) - start, field.kind, field.required});
    }
    lastType = entry->first;
    lastPlaces = &entry->second;
    return entry->second;
}

std::vector<Fields::Handler> Fields::handlersOf(Component& component)
{
    Fields fields;
    // Must be set before `declare`, as handlers are otherwise passed over. The calls collected
    // take their target when invoked and are not bound to this component.
    fields.m_wantsHandlers = true;
    component.declare(fields);
    return std::move(fields.m_handlers);
}

void Fields::read(Action& field, std::string_view calls, FieldContext& context)
{
    field = context.resolveAction(calls);
}

Strings Fields::listPieces(std::string_view list)
{
    // An empty list has no pieces; it is not a list of one empty piece.
    if (list.empty())
        return {};
    // Escaped commas are hidden during the split and put back after trimming: "a\,b, c" gives
    // "a,b" and "c".
    Strings pieces = text::split(text::replace(list, "\\,", heldComma), ',');
    for (std::string& piece : pieces)
        piece = text::replace(text::trim(piece), heldComma, ",");
    return pieces;
}
