/*
 * Checks the translation between store values and the type and text of a row, in both directions,
 * above all where the two do not mirror each other. Reading is lenient about odd content inside a
 * value, but it gives no result for a row whose type, text or length it cannot accept.
 */
#include "data/store/RecordCodec.h"

#include "base/Text.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

struct Case {
    StoreValue value;
    const char* type;
    const char* text;
};

const StoreScalar Nothing;

} // namespace

TEST(RecordCodec, WritesWhatCannotBeReadBackAsItWas)
{
    // A VD row cannot be read back at all, a missing inner list comes back as an empty one, and
    // numbers in a dictionary come back as text. Dictionary entries are written in key order, not
    // in the order given here.
    const Case cases[] = {
        {{}, "P", "null"},
        {StoreList{ElementKind::Double, {1.5}}, "VD", "1.5\n"},
        {StoreListOfLists{ElementKind::Text, {StoreScalars{"a"s}, std::nullopt}}, "VVS", "a\t\nnull\n"},
        {StoreDictionary{{"b", StoreScalar(2)}, {"a", StoreScalar("x"s)}, {"c", Nothing}}, "A",
         "&key1=a&value=x\n&key1=b&value=2\n&key1=c&value=null\n"},
        {StoreDictionary{{"p", InnerDictionary{{"q", 1}, {"r", 2}}}}, "AA",
         "&key1=p&key2=q&value=1\t&key1=p&key2=r&value=2\t\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codec::createRecord("k", c.value), (etc_data{"k", c.text, c.type})) << c.type;
}

TEST(RecordCodec, ReadsOddRows)
{
    // A bad number counts as 0 as a whole, so 4x2 does not give 4. Inside a list it becomes an
    // empty entry instead. A last line without a line break, like the 3 below, is dropped.
    const Case cases[] = {
        {0, "PI", "4x2"},
        {uint32_t(0), "PUI", "-1"},
        {true, "PB", " true"},
        {false, "PB", "yes"},
        {StoreList{ElementKind::Int, {1, 2}}, "VI", "1\r\n2\n3"},
        {StoreList{ElementKind::Int, {Nothing, 2}}, "VI", "x\n2\n"},
        {StoreList{ElementKind::Text, {"a"s, Nothing, Nothing, ""s}}, "VS", "a\nnull\nundefined\n\n"},
        {StoreListOfLists{ElementKind::Text, {StoreScalars{"a"s}, StoreScalars{}}}, "VVS", "a\t\nnull\n"},
        {StoreDictionary{{"0", StoreScalar("plain"s)}}, "A", "plain\n"},
        {StoreDictionary{{"a", StoreScalar("1"s)}, {"b", StoreScalar("2"s)}}, "A", "&key1=a&value=1&key1=b&value=2\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codec::readRecord({"k", c.text, c.type}), c.value) << c.type << ' ' << c.text;

    const etc_data undecodable[] = {{"k", "null", "P"},
                                    {"k", "1.5\n", "VD"},
                                    {"k", "1", std::nullopt},
                                    {"k", std::nullopt, "VI"},
                                    {"k", "&key1=a\n", "A"}};
    for (const etc_data& record : undecodable)
        EXPECT_FALSE(codec::readRecord(record)) << record.type.value_or("no type");
}

// A save is a file anyone can edit: a value no game writes is damaged, whatever its kind, before it costs a frame.
TEST(RecordCodec, AValueLongerThanAnyGameWritesIsDamaged)
{
    // The flags come to 200,000 * 4 letters and 199,999 commas, or 999,999 characters.
    const std::string longest(codec::LongestValue, 'a'), flags = text::join(Strings(200'000, "Flag"), ",");
    std::string entries;
    // Each entry has two characters, and the <= adds one entry past the limit: if that were 10,
    // six entries would give 12 characters.
    for (int i = 0; i * 2 <= int(codec::LongestValue); ++i)
        entries += "1\n";
    EXPECT_EQ(codec::readRecord({"k", longest, "PS"}), StoreValue(longest));
    // The limit applies to the raw text whatever the type, even for a single number, and it covers
    // the key as well.
    const etc_data damaged[] = {{"k", longest + "a", "PS"}, {"k", flags, "PS"},  {"k", entries, "VI"},
                                {"k", entries, "VVS"},      {"k", entries, "A"}, {"k", entries, "PI"},
                                {longest + "a", "1", "PI"}};
    for (const etc_data& record : damaged)
        EXPECT_FALSE(codec::readRecord(record)) << *record.type << ' ' << record.value->size();
}
