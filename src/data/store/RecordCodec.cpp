/*
 * Writes a store value as a text with a type code, and reads such a row back. createRecord visits
 * the value with RecordWriter, which picks the form: "P" for a scalar, "V" for a list, "VV" for a
 * list of lists, "A" or "AA" for a dictionary. readRecord matches the code against the same Kinds
 * table and hands the text to the parser for that form. Lines end in a newline and the pieces
 * within them in a tab, and both directions depend on those endings. The functions share no
 * changing state, so they can be called in any order.
 */
#include "data/store/RecordCodec.h"

#include "base/Number.h"
#include "base/Text.h"

#include <fmt/core.h>
#include <limits>

namespace codec {
namespace {

// One row of the table that both directions use. The type of zero matters as well as its value:
// RecordWriter finds a scalar's code by comparing variant indexes, so 0 and uint32_t(0) are
// different entries. A float is "PF" alone but "VN" in a list.
struct KindCodes {
    ElementKind kind;
    std::string_view single;  // after "P"
    std::string_view element; // after "V" or "VV"
    StoreScalar zero;
};

// In the order of ElementKind.
const KindCodes Kinds[] = {
    {ElementKind::Text, "S", "S", std::string()}, {ElementKind::Int, "I", "I", 0},
    {ElementKind::UInt, "UI", "UI", uint32_t(0)}, {ElementKind::Long, "L", "L", int64_t(0)},
    {ElementKind::Float, "F", "N", 0.0f},         {ElementKind::Double, "D", "D", 0.0},
    {ElementKind::Bool, "B", "B", false},
};

std::string elementLetter(ElementKind kind)
{
    // Indexes by the enum's value, so a kind added or moved in ElementKind needs the same change
    // in Kinds.
    return std::string(Kinds[size_t(kind)].element);
}

// Writing

struct TextForm {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& value) const { return value; }
    // Widened first, so that 4294967295 keeps its digits.
    std::string operator()(uint32_t value) const { return number::toText(int64_t(value)); }
    std::string operator()(auto value) const { return number::toText(value); }
};

std::string textOf(const StoreScalar& scalar)
{
    return std::visit(TextForm(), scalar);
}

// The ending follows every element, the last one too: 1 and 2 give "1\n2\n". That keeps an empty
// list, "", distinct from a list of one empty text, "\n".
std::string getListValue(const StoreScalars& elements, char ending)
{
    std::string result;
    for (const StoreScalar& element : elements)
        result += textOf(element) + ending;
    return result;
}

std::string getListValue2D(const StoreListOfLists& list)
{
    std::string result;
    // A row of 1 and 2 becomes "1\t2\t\n", and an absent row "null\n". With no tab to end it, that
    // "null" reads back as a row without elements.
    for (const auto& row : list.rows)
        result += (row ? getListValue(*row, '\t') : "null") + '\n';
    return result;
}

// One inner dictionary is enough to make the whole record "AA". Plain entries beside it keep the
// form without key2, which is how csvToDictionary tells the lines apart. An empty inner dictionary
// leaves a bare newline, so its key is not written.
etc_data dictionaryToRecord(const std::string& key, const StoreDictionary& dictionary)
{
    std::string lines;
    bool nested = false;
    for (const auto& [outerKey, entry] : dictionary) {
        if (const auto* inner = std::get_if<InnerDictionary>(&entry)) {
            nested = true;
            for (const auto& [innerKey, value] : *inner)
                lines += fmt::format("&key1={}&key2={}&value={}\t", outerKey, innerKey, textOf(value));
        } else {
            lines += fmt::format("&key1={}&value={}", outerKey, textOf(std::get<StoreScalar>(entry)));
        }
        lines += '\n';
    }
    return {key, lines, nested ? "AA" : "A"};
}

struct RecordWriter {
    const std::string& key;

    etc_data operator()(const StoreDictionary& dictionary) const { return dictionaryToRecord(key, dictionary); }
    etc_data operator()(const StoreList& list) const
    {
        return {key, getListValue(list.elements, '\n'), "V" + elementLetter(list.kind)};
    }
    etc_data operator()(const StoreListOfLists& list) const
    {
        return {key, getListValue2D(list), "VV" + elementLetter(list.kind)};
    }
    etc_data operator()(const StoreScalar& scalar) const
    {
        // An empty scalar matches no entry and stays at "P", a code that readRecord does not
        // decode.
        std::string type = "P";
        for (const KindCodes& codes : Kinds) {
            if (codes.zero.index() == scalar.index())
                type += codes.single;
        }
        return {key, textOf(scalar), type};
    }
};

// Reading

std::optional<uint32_t> tryUnsigned(std::string_view source)
{
    // Parsed in 64 bits so that the range can be checked before narrowing: -1 and 4294967296 both
    // give none.
    const auto wide = number::tryLong(source);
    if (!wide || *wide < 0 || *wide > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return uint32_t(*wide);
}

std::optional<StoreScalar> parse(const std::string& source, ElementKind kind)
{
    switch (kind) {
    case ElementKind::Text: return source;
    case ElementKind::Int: return number::tryInt(source);
    case ElementKind::UInt: return tryUnsigned(source);
    case ElementKind::Long: return number::tryLong(source);
    case ElementKind::Float: return number::tryFloat(source);
    case ElementKind::Double: return number::tryDouble(source);
    case ElementKind::Bool: return number::tryBool(source);
    }
    return std::nullopt;
}

// The pieces that end in the separator: what follows the last one is dropped.
Strings endedPieces(std::string_view source, char ending)
{
    Strings pieces = text::split(source, ending);
    pieces.pop_back();
    return pieces;
}

Strings linesOf(std::string_view source)
{
    // Without this, files with Windows line ends would leave a "\r" on each element.
    return endedPieces(text::replace(source, "\r\n", "\n"), '\n');
}

StoreScalars readElements(const Strings& pieces, ElementKind kind)
{
    StoreScalars elements;
    for (const std::string& piece : pieces) {
        const bool nothing = piece == "null" || piece == "undefined";
        // A piece that does not parse still takes its place as nothing, so the elements after it
        // keep their positions.
        elements.push_back(nothing ? StoreScalar() : parse(piece, kind).value_or(StoreScalar()));
    }
    return elements;
}

StoreList getListByVRecord(std::string_view source, ElementKind kind)
{
    return {kind, readElements(linesOf(source), kind)};
}

StoreListOfLists getListByVVRecord(std::string_view source, ElementKind kind)
{
    StoreListOfLists list{kind};
    for (const std::string& line : linesOf(source))
        list.rows.emplace_back(readElements(endedPieces(line, '\t'), kind));
    return list;
}

// What follows each "&name=", up to the next "&".
Strings getParseQuery(const std::string& name, std::string_view line)
{
    Strings pieces = text::split(line, "&" + name + "=");
    // The first piece is whatever stood before the first mark, not a value.
    pieces.erase(pieces.begin());
    for (std::string& piece : pieces)
        piece = piece.substr(0, piece.find('&'));
    return pieces;
}

bool readPairs(std::string_view line, size_t position, StoreDictionary& dictionary)
{
    const Strings keys = getParseQuery("key1", line), values = getParseQuery("value", line);
    if (values.size() < keys.size())
        return false;
    for (size_t i = 0; i < keys.size(); ++i)
        dictionary[keys[i]] = StoreScalar(values[i]);
    // A line without any key1 is kept whole under its line number, counted from 0: "abc" on the
    // second line is stored as "1".
    if (keys.empty())
        dictionary[number::toText(position)] = StoreScalar(std::string(line));
    return true;
}

bool readInnerDictionary(std::string_view line, StoreDictionary& dictionary)
{
    const Strings outerKeys = getParseQuery("key1", line);
    InnerDictionary inner;
    // Split at the tabs first, since a value runs to the next "&" and would otherwise take in the
    // tab that ends its entry. Each entry repeats key1, but only the first one is used.
    for (const std::string& entry : endedPieces(line, '\t')) {
        const Strings keys = getParseQuery("key2", entry), values = getParseQuery("value", entry);
        if (keys.empty() || values.empty())
            return false;
        inner[keys.front()] = values.front();
    }
    if (outerKeys.empty())
        return false;
    dictionary[outerKeys.front()] = std::move(inner);
    return true;
}

// Every value comes back as a text.
std::optional<StoreValue> csvToDictionary(std::string_view source, bool nested)
{
    StoreDictionary dictionary;
    const Strings lines = linesOf(source);
    for (size_t position = 0; position < lines.size(); ++position) {
        const std::string& line = lines[position];
        if (nested && line.empty()) // all that is written of an empty inner dictionary
            continue;
        const bool isInner = nested && text::contains(line, "&key2=");
        // One line that cannot be read rejects the whole dictionary, so no partial one reaches the
        // store.
        if (!(isInner ? readInnerDictionary(line, dictionary) : readPairs(line, position, dictionary)))
            return std::nullopt;
    }
    return dictionary;
}

} // namespace

etc_data createRecord(const std::string& key, const StoreValue& value)
{
    return std::visit(RecordWriter{key}, value);
}

std::optional<StoreValue> readRecord(const etc_data& record)
{
    // Checked before any parsing, so an overlong row costs no decoding. MySQL::load keeps a row
    // that gives none out of both of its maps, so a flush does not take it for removed.
    if (record.key.size() > LongestValue || (record.value && record.value->size() > LongestValue))
        return std::nullopt;
    const std::string type = record.type.value_or("");
    for (const KindCodes& codes : Kinds) {
        if (type != "P" + std::string(codes.single))
            continue;
        // A missing value is nothing for a text and zero for the other kinds. A value that does
        // not parse is zero too: "abc" under "PI" gives 0.
        if (!record.value)
            return codes.kind == ElementKind::Text ? StoreValue() : toStoreValue(codes.zero);
        return toStoreValue(parse(*record.value, codes.kind).value_or(codes.zero));
    }
    if (!record.value)
        return std::nullopt;
    if (type == "A" || type == "AA")
        return csvToDictionary(*record.value, type == "AA");
    for (const KindCodes& codes : Kinds) {
        if (codes.kind == ElementKind::Double) // such lists are written, but no release has ever read them
            continue;
        if (type == "V" + elementLetter(codes.kind))
            return getListByVRecord(*record.value, codes.kind);
        if (type == "VV" + elementLetter(codes.kind))
            return getListByVVRecord(*record.value, codes.kind);
    }
    return std::nullopt;
}

// A NaN is not equal to itself, so a value holding one counts as changed at each flush. Texts skip
// the second comparison, since equal texts have the same written form.
bool ValueEquals(const StoreValue& a, const StoreValue& b)
{
    // Only the text forms tell the two zeros of a float apart.
    return a == b && (std::holds_alternative<std::string>(a) || createRecord({}, a) == createRecord({}, b));
}

} // namespace codec
