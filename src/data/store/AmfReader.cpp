/*
 * Turns AMF bytes, version 0 or 3, into a tree of AmfValue. Everything is read through take, which
 * shortens the remaining bytes and charges them to a budget; bad input ends in fail, and the code
 * after such a call relies on it not returning. Objects, texts and class layouts are kept in
 * tables as they are read, because later data refers to them by number. Entries must therefore be
 * added in exactly the order in which the format counts them, even for values whose content is
 * dropped.
 */
#include "data/store/AmfReader.h"

#include "base/DateTime.h"
#include "base/Fault.h"

#include <bit>
#include <cmath>

namespace {

// Bounds the recursion, and with it the stack: a 33rd level of nesting is refused.
constexpr int MaxDepth = 32;
constexpr size_t MaxCost = 16 << 20;
// Charged for each value on top of its bytes, since a single marker byte already makes a whole
// AmfValue. The budget of 16,777,216 thus ends below 131,072 values.
constexpr size_t ValueCost = 128;

namespace amf0 {
// The positions are the marker bytes of the format, so the order must stay. The explicit numbers
// step over 4 and 14, which value0 refuses as unknown.
enum Marker {
    Number,
    Boolean,
    String,
    Object,
    Null = 5,
    Undefined,
    Reference,
    EcmaArray,
    ObjectEnd,
    StrictArray,
    Date,
    LongString,
    Unsupported,
    Xml = 15,
    TypedObject,
    SwitchToAmf3
};
}

namespace amf3 {
enum Marker {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UIntVector,
    DoubleVector,
    ObjectVector,
    Dictionary
};
}

std::string dateText(double millisecondsSince1970)
{
    // Written as a negation so that NaN, for which every comparison is false, is refused too. The
    // limit also keeps the conversion to int64_t in range.
    if (!(std::abs(millisecondsSince1970) < 1e15))
        fail("a date is out of range");
    return (DateTime(1970, 1, 1) + TimeSpan::fromMilliseconds(int64_t(millisecondsSince1970))).toText();
}

template <class T>
const T& entry(const std::vector<T>& table, size_t index)
{
    if (index >= table.size())
        fail("reference {} points past the {} things read so far", index, table.size());
    return table[index];
}

} // namespace

AmfValue::Pointer AmfReader::readObject(std::string_view bytes)
{
    // Version 3's marker for an object is version 0's for an array, which could not be a store anyway.
    AmfReader reader(bytes);
    const Pointer value = bytes.starts_with(char(amf3::Object)) ? reader.value3() : reader.value0();
    // Well-formed data of another shape gives null, while broken data fails. Bytes after the first
    // value are not looked at.
    return value->shape == Shape::Object || value->shape == Shape::Table ? value : nullptr;
}

std::string_view AmfReader::take(size_t count)
{
    if (count > m_rest.size())
        fail("the data ends early");
    // A view into the caller's bytes, not a copy. The table of texts keeps such views, so the
    // bytes must outlive the reader.
    const std::string_view bytes = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    spend(count);
    return bytes;
}

uint64_t AmfReader::bigEndian(size_t bytes)
{
    uint64_t value = 0;
    // The cast stops bytes from 0x80 up from being widened as negative numbers. The bytes 01 02
    // give 258.
    for (const char byte : take(bytes))
        value = value << 8 | uint8_t(byte);
    return value;
}

double AmfReader::readDouble()
{
    return std::bit_cast<double>(bigEndian(8));
}

void AmfReader::spend(size_t cost)
{
    m_spent += cost;
    if (m_spent > MaxCost)
        fail("the data expands to too much");
}

AmfValue::Pointer AmfReader::scalar(StoreScalar value)
{
    spend(ValueCost);
    return std::make_shared<AmfValue>(AmfValue{.scalar = std::move(value)});
}

AmfValue::Pointer AmfReader::recall(const std::vector<Referable>& table, size_t index)
{
    const Referable& earlier = entry(table, index);
    // Charges a reference as if its target were written out again, because whoever walks the tree
    // meets it again. Otherwise a few nested references could multiply a small input into an
    // enormous tree.
    spend(earlier.cost);
    return earlier.value ? earlier.value : scalar({}); // a circle is cut where it closes
}

// Every value that can hold others is read through here.
template <class Read>
AmfValue::Pointer AmfReader::remember(std::vector<Referable>& table, Read read)
{
    if (++m_depth > MaxDepth)
        fail("the data is nested too deeply");
    // The place is taken before the content is read, since an outer object is numbered before
    // those inside it. It is kept as an index because nested reads can grow the table and move its
    // entries.
    const size_t index = table.size(), spentBefore = m_spent;
    table.emplace_back();
    spend(ValueCost);
    Pointer value = std::make_shared<AmfValue>(read());
    // The cost covers everything nested, including what references inside were charged. Until this
    // line the entry has no value, which is how recall notices a circle.
    table[index] = {value, m_spent - spentBefore};
    --m_depth;
    return value;
}

AmfValue::Pointer AmfReader::value0()
{
    switch (const auto marker = int(bigEndian(1))) {
    case amf0::Null:
    case amf0::Undefined:
    case amf0::Unsupported: return scalar({});
    case amf0::Number: return scalar(readDouble());
    case amf0::Boolean: return scalar(bigEndian(1) != 0);
    case amf0::String: return scalar(text0(2));
    case amf0::LongString:
    case amf0::Xml: return scalar(text0(4));
    case amf0::Date: {
        const double time = readDouble();
        take(2); // a time zone, always zero
        return scalar(dateText(time));
    }
    case amf0::Reference: return recall(m_objects0, bigEndian(2));
    case amf0::TypedObject: text0(2); [[fallthrough]]; // the class name
    case amf0::Object: return remember(m_objects0, [this] { return members0(Shape::Object); });
    case amf0::EcmaArray:
        take(4); // a count that writers do not keep to
        return remember(m_objects0, [this] { return members0(Shape::Table); });
    case amf0::StrictArray: return remember(m_objects0, [this] { return array0(); });
    // Switches for this one value only; whatever encloses it goes on in version 0.
    case amf0::SwitchToAmf3: return value3();
    default: fail("unknown AMF0 marker {}", marker);
    }
}

std::string AmfReader::text0(size_t lengthBytes)
{
    return std::string(take(bigEndian(lengthBytes)));
}

AmfValue AmfReader::members0(Shape shape)
{
    AmfValue object{shape};
    // An empty name ends the object only if the end marker follows, as in the bytes 00 00 09.
    // Otherwise it is a real member with an empty name.
    for (std::string name = text0(2); !name.empty() || !m_rest.starts_with(char(amf0::ObjectEnd)); name = text0(2))
        object.members.emplace_back(name, value0());
    take(1);
    return object;
}

AmfValue AmfReader::array0()
{
    AmfValue array{Shape::Array};
    // Elements are named "0", "1" and so on. The count reserves no memory, so a false one merely
    // runs into the end of the data.
    for (uint64_t i = 0, count = bigEndian(4); i < count; ++i)
        array.members.emplace_back(std::to_string(i), value0());
    return array;
}

AmfValue::Pointer AmfReader::value3()
{
    const auto marker = int(bigEndian(1));
    switch (marker) {
    case amf3::Undefined:
    case amf3::Null: return scalar({});
    case amf3::False: return scalar(false);
    case amf3::True: return scalar(true);
    // Shifting up puts bit 28 in the sign's place and shifting back spreads it: 0x1FFFFFFF becomes
    // -1.
    case amf3::Integer: return scalar(int(u29() << 3) >> 3); // 29 bits with a sign
    case amf3::Double: return scalar(readDouble());
    case amf3::String: return scalar(text3());
    }
    // All others begin with a number whose lowest bit tells a new value from a reference.
    const uint32_t header = u29();
    // A header of 5 is a new value with 2 left for its length or count, while 4 refers to entry 2.
    if (!(header & 1))
        return recall(m_objects3, header >> 1);
    return remember(m_objects3, [=, this] { return referable3(marker, header >> 1); });
}

uint32_t AmfReader::u29()
{
    uint32_t value = 0;
    // Three bytes give 7 bits each, with the top bit saying that more follow, and a fourth gives
    // all 8, which makes 29. The bytes 81 00 give 128.
    for (int i = 0; i < 3; ++i) {
        const auto byte = uint32_t(bigEndian(1));
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return value;
    }
    return value << 8 | uint32_t(bigEndian(1));
}

std::string AmfReader::text3()
{
    const uint32_t header = u29();
    if (!(header & 1)) {
        const std::string_view earlier = entry(m_texts3, header >> 1);
        // The text is copied again, so it is paid for again.
        spend(earlier.size());
        return std::string(earlier);
    }
    const std::string_view text = take(header >> 1);
    // The format does not number empty texts; adding one would shift all later references.
    if (!text.empty())
        m_texts3.push_back(text);
    return std::string(text);
}

AmfValue AmfReader::referable3(int marker, uint32_t header)
{
    switch (marker) {
    case amf3::XmlDocument:
    case amf3::Xml: return {.scalar = std::string(take(header))};
    case amf3::Date: return {.scalar = dateText(readDouble())};
    // The content is skipped, but remember still gives the array its number.
    case amf3::ByteArray: take(header); return {};
    case amf3::Object: return object3(header);
    case amf3::Array: return array3(header);
    case amf3::IntVector: return numbers3(header, ElementKind::Int);
    case amf3::UIntVector: return numbers3(header, ElementKind::UInt);
    case amf3::DoubleVector: return numbers3(header, ElementKind::Double);
    case amf3::ObjectVector: {
        take(1); // whether its length is fixed
        // Must be read even though it is dropped, since it may add an entry to the table of texts.
        text3(); // the class of its elements
        AmfValue array{Shape::Array};
        indexedMembers3(array, header);
        return array;
    }
    case amf3::Dictionary: return dictionary3(header);
    default: fail("unknown AMF3 marker {}", marker);
    }
}

AmfReader::Traits AmfReader::traits3(uint32_t header)
{
    // The lowest bit now tells a new class layout from a reference to an earlier one. A header of
    // 17, binary 10001, is a new layout with two fixed names and no dynamic members.
    if (!(header & 1))
        return entry(m_traits3, header >> 1);
    // Only the class itself knows how long such data is, so it cannot be skipped.
    if (header & 2)
        fail("an object is in its class's private format");
    Traits traits{.dynamic = (header & 4) != 0};
    text3(); // the class name
    for (uint32_t i = 0; i < header >> 3; ++i) {
        spend(ValueCost);
        traits.names.push_back(text3());
    }
    return m_traits3.emplace_back(std::move(traits));
}

AmfValue AmfReader::object3(uint32_t header)
{
    // A copy, because reading the members may add layouts and move the table's entries.
    const Traits traits = traits3(header);
    AmfValue object{Shape::Object};
    for (const std::string& name : traits.names)
        spend(name.size());
    for (const std::string& name : traits.names)
        object.members.emplace_back(name, value3());
    if (traits.dynamic)
        namedMembers3(object);
    return object;
}

AmfValue AmfReader::array3(uint32_t count)
{
    AmfValue array;
    namedMembers3(array);
    // Decided before the indexed elements are added, as they would make every filled array look
    // like a table.
    array.shape = array.members.empty() ? Shape::Array : Shape::Table;
    indexedMembers3(array, count);
    return array;
}

AmfValue AmfReader::numbers3(uint32_t count, ElementKind kind)
{
    take(1); // whether its length is fixed
    AmfValue vector{.shape = Shape::List, .list = {kind}};
    for (uint32_t i = 0; i < count; ++i) {
        spend(sizeof(StoreScalar));
        if (kind == ElementKind::Double)
            vector.list.elements.emplace_back(readDouble());
        else if (kind == ElementKind::UInt)
            vector.list.elements.emplace_back(uint32_t(bigEndian(4)));
        else
            vector.list.elements.emplace_back(int(bigEndian(4)));
    }
    return vector;
}

// Its keys may be any values; those that cannot name a member are left out.
AmfValue AmfReader::dictionary3(uint32_t count)
{
    take(1); // whether its keys are weak
    AmfValue table{Shape::Table};
    for (uint32_t i = 0; i < count; ++i) {
        // The key is read before its value, and both are read even if the key is unusable, so that
        // the next pair starts at the right byte.
        const Pointer key = value3(), value = value3();
        if (const auto* name = std::get_if<std::string>(&key->scalar))
            table.members.emplace_back(*name, value);
        else if (const int* index = std::get_if<int>(&key->scalar))
            table.members.emplace_back(std::to_string(*index), value);
    }
    return table;
}

void AmfReader::namedMembers3(AmfValue& into)
{
    // An empty name always ends the list here, unlike in version 0.
    for (std::string name = text3(); !name.empty(); name = text3())
        into.members.emplace_back(name, value3());
}

void AmfReader::indexedMembers3(AmfValue& into, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        into.members.emplace_back(std::to_string(i), value3());
}
