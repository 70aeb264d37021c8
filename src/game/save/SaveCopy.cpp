/*
 * Turns sections of the player model into values in the store's map and back again. SaveLayout
 * lists the fields of a record, and Keys walks that list to write or read one key for each. The
 * public writes build a short-lived Keys that adds to the copy's count of changed keys; the
 * section reads run inside tryRead, which turns a fault into a log line and false. Both copies
 * share one map and are told apart by the suffix alone. Nothing here flushes the store, so a
 * caller who wants the result on disk must do that afterwards.
 */
#include "game/save/SaveCopy.h"

#include "base/Number.h"
#include "data/MyUtil.h"
#include "data/store/RecordCodec.h"
#include "game/save/SaveLayout.h"

#include <limits>

namespace {

// The flags and the event are no records with a SaveLayout, so their keys are spelled out.
// FlagsKey has no dot and is a section name by itself.
constexpr auto FlagsKey = "m_EventFlag";
constexpr auto EventKey = "m_Event.m_NowEvent";

// The suffix is not part of this key: Keys adds it on each access, so the same key serves both
// copies.
template <class Record>
std::string keyOf(std::string_view field)
{
    return fmt::format("{}.{}", SaveLayout<Record>::Section, field);
}

// Each talk has a key of its own, outside the columns, but under the characters' section.
// restoreBackup goes by section, so it blanks and restores the talks together with the markers.
std::string talkKey(const std::string& markerId)
{
    return keyOf<SavedCharacter>(markerId + ".m_Value[0]");
}

// Enumerations are stored as their numbers.
template <class T>
using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;

template <class T>
std::string encodeList(const std::vector<T>& list)
{
    return MyUtil::ListToString(list);
}

template <class T>
std::string encodeList(const std::vector<std::vector<T>>& rows)
{
    return MyUtil::ListListToString(rows);
}

// Tells whether an element is itself a list, which decides in appendElement between a tab and a
// comma as the separator.
template <class T>
constexpr bool isList = false;
template <class T>
constexpr bool isList<std::vector<T>> = true;

// One more element of a column, as encodeList would write the whole: a row of elements, or a single one.
template <class T>
void appendElement(std::string& column, const T& element, bool separate)
{
    // Stops the build if a field that is a single Vec3 is ever put into a list section, since this
    // function has no form for it.
    static_assert(!std::is_same_v<T, Vec3>, "a column of vectors is written transposed");
    // The separator goes before an element and not after it, so the column never ends in one: the
    // numbers 4, 5 and 6 become "4,5,6".
    if (separate)
        column += isList<T> ? '\t' : ',';
    if constexpr (isList<T>)
        MyUtil::AppendList(column, element);
    else if constexpr (std::is_same_v<T, std::string>)
        column += element;
    else
        number::appendText(column, Stored<T>(element));
}

// Picks the parser by element type at compile time. What matches no named type falls to the last
// branch, so a new kind of column either needs a branch here or fails to compile when the vector
// lists do not convert to it.
template <class T>
std::vector<T> decodeList(const std::string& source)
{
    if constexpr (std::is_same_v<T, int>)
        return MyUtil::StringToList(source);
    else if constexpr (std::is_same_v<T, float>)
        return MyUtil::StringToFloatList(source);
    else if constexpr (std::is_same_v<T, bool>)
        return MyUtil::StringToBoolList(source);
    else if constexpr (std::is_same_v<T, std::string>)
        return MyUtil::StringToStringList(source);
    else if constexpr (std::is_same_v<T, Strings>)
        return MyUtil::StringToStringListList(source);
    else
        return MyUtil::StringToVector3ListList(source);
}

// The keys of one copy. Whatever reads here meets damage with a fault.
struct Keys {
    // Both references belong to the SaveCopy or its caller, so a Keys must not outlive them.
    StoreMap& data;
    const std::string& suffix;
    // Stays null for reading, where nothing is counted.
    size_t* changed = nullptr; // counts the keys that a write gives another value

    // A key that was blanked counts as missing, just like one that was never there. The null
    // result can go straight into std::get_if, which gives null for null, and several callers rely
    // on that.
    const StoreValue* find(const std::string& key) const
    {
        const auto entry = data.find(key + suffix);
        return entry == data.end() || std::holds_alternative<std::monostate>(entry->second) ? nullptr : &entry->second;
    }

    template <class T>
    void set(const std::string& key, T value) const
    {
        // The value is first brought into its stored form, a vector as text and an enumeration as
        // int, so that the comparison below is between like and like.
        StoreValue stored;
        if constexpr (std::is_same_v<T, Vec3>)
            stored = MyUtil::Vector3ToString(value);
        else
            stored = Stored<T>(std::move(value));
        // A new key is counted as changed whatever its value, because the comparison is skipped
        // for it.
        const auto [entry, added] = data.try_emplace(key + suffix);
        if (!added && codec::ValueEquals(entry->second, stored))
            return;
        entry->second = std::move(stored);
        if (changed)
            ++*changed;
    }

    // The key must be there: the result of find is dereferenced without a test, so call find
    // first, as readRecord does.
    template <class T>
    bool holds(const std::string& key) const
    {
        const StoreValue* value = find(key);
        // An int64_t field accepts both widths, in step with get, which widens an int.
        if constexpr (std::is_same_v<T, int64_t>)
            return std::holds_alternative<int64_t>(*value) || std::holds_alternative<int>(*value);
        else
            return std::holds_alternative<Stored<T>>(*value);
    }

    template <class T>
    T get(const std::string& key) const
    {
        // Vectors are stored as text, so a missing or mistyped one is caught by the inner call for
        // the string.
        if constexpr (std::is_same_v<T, Vec3>) {
            return MyUtil::StringToVector3(get<std::string>(key));
        } else {
            const StoreValue* value = find(key);
            if constexpr (std::is_same_v<T, int64_t>) {
                if (const int* narrow = std::get_if<int>(value)) // as earlier releases wrote the experience
                    return *narrow;
            }
            const auto* stored = std::get_if<Stored<T>>(value);
            // This ends the read of the whole section, not just of this field: the fault goes up
            // to tryRead.
            if (!stored)
                fail("{} is {}", key, value ? "of another kind" : "missing");
            return T(*stored);
        }
    }

    template <class Record>
    void writeRecord(const Record& record) const
    {
        SaveLayout<Record>::fields(
            [&](const char* name, auto field, auto...) { set(keyOf<Record>(name), record.*field); });
    }

    // Writes the record count and one column for each field of the layout, including the
    // write-only ones that readList passes over. An empty list still gets its Length of 0 and its
    // empty columns, so it can be told from a section that was never saved.
    template <class Record>
    void writeList(const Records<Record>& records) const
    {
        set(keyOf<Record>("Length"), int(records.size()));
        SaveLayout<Record>::fields([&]<class T>(const char* name, T Record::*field, auto...) {
            std::string column;
            // Only a guess at the size: a column that is absent or of another kind gives null, and
            // the text then grows as needed.
            if (const auto* before = std::get_if<std::string>(find(keyOf<Record>(name))))
                column.reserve(before->size()); // most saves change little
            for (size_t i = 0; i < records.size(); ++i)
                appendElement(column, *records[i].*field, i > 0);
            set(keyOf<Record>(name), std::move(column));
        });
    }

    // Over the record as it stands, for the fields that keep their value.
    template <class Record>
    Record readRecord(Record record) const
    {
        // The record is a private copy that is filled field by field, so a fault halfway does not
        // reach the caller's record.
        SaveLayout<Record>::fields([&]<class T, class... Options>(const char* name, T Record::*field, Options...) {
            const std::string key = keyOf<Record>(name);
            // Only a value of another kind is forgiven for these fields. A missing key is not: it
            // goes on to get, which fails.
            if constexpr ((std::is_same_v<Options, KeptIfOtherKind> || ...)) {
                if (find(key) && !holds<T>(key))
                    return;
            }
            record.*field = get<T>(key);
        });
        return record;
    }

    // Reads one field for all records. Called with isFirst it also creates them, so it must run
    // once in that way before the other columns, and the records then have default values in the
    // fields still to come.
    template <class Record, class T>
    void readColumn(Records<Record>& records, const std::string& key, T Record::*field, bool isFirst) const
    {
        auto column = decodeList<Stored<T>>(get<std::string>(key));
        while (isFirst && records.size() < column.size())
            records.push_back(Shared<Record>::make());
        // One record with an empty text gives an empty column. Adding a default element here keeps
        // such a record from looking like a short list.
        if (records.size() == 1 && column.empty()) // one empty element is written like no element at all
            column.emplace_back();
        // A short column is damage, since the records at the end would have no value for this
        // field.
        if (column.size() < records.size())
            fail("{} has {} elements for {} records", key, column.size(), records.size());
        // The first column decides how many records there are, so only another can show that it has lost some.
        const int* length = std::get_if<int>(find(keyOf<Record>("Length")));
        // A longer column alone is let pass and its surplus ignored. It is a fault only if the
        // stored Length agrees with it: with 2 records, a column of 3 and a Length of 3 the first
        // column has lost one, while with a Length of 2 the third element is dropped. One element
        // against no records is let pass too, as an empty column may decode to that.
        if (column.size() > std::max<size_t>(records.size(), 1) && length && *length == std::ssize(column))
            fail("{} has {} elements, but only {} records were found", key, column.size(), records.size());
        for (size_t i = 0; i < records.size(); ++i)
            *records[i].*field = T(column[i]);
    }

    template <class Record>
    Records<Record> readList() const
    {
        // The list is built apart from the caller's and handed over only when every column has
        // been read.
        Records<Record> records;
        bool isFirst = true;
        // A field with any option is skipped here. The exchange marks the first field that is
        // really read, so the order of the layout decides which column sets the number of records.
        SaveLayout<Record>::fields([&](const char* name, auto field, auto... writeOnly) {
            if (sizeof...(writeOnly) == 0)
                readColumn(records, keyOf<Record>(name), field, std::exchange(isFirst, false));
        });
        return records;
    }
};

// A first start finds every section absent, so this is not worth a warning: the load check reports what matters.
template <class T, class Read>
bool tryRead(T& target, Read read)
{
    try {
        // The read finishes before the assignment begins, so a fault on the way leaves the target
        // as it was. Faults are the only exceptions caught; others go on to the caller.
        target = read();
        return true;
    } catch (const Fault& fault) {
        logInfo("A section was not loaded: {}", fault.what());
        return false;
    }
}

// Hands in the present record as the starting point, so that a field marked KeptIfOtherKind has a
// value to keep.
template <class Record>
bool tryRead(const Keys& keys, Record& record)
{
    return tryRead(record, [&] { return keys.readRecord<Record>(record); });
}

// Starts from an empty list, unlike the single record: nothing of the old records carries over.
template <class Record>
bool tryRead(const Keys& keys, Records<Record>& records)
{
    return tryRead(records, [&] { return keys.readList<Record>(); });
}

// The part before the first dot, or the whole key if it has none: "m_Event.m_NowEvent" gives
// "m_Event", and "m_EventFlag" gives itself. Whole names are compared, so these two sections are
// not confused.
std::string_view sectionOf(std::string_view key)
{
    return key.substr(0, key.find('.'));
}

} // namespace

// Works in three passes: collect the backup's values under their live names, blank the live keys
// of those sections, then put the collected values in.
void SaveCopy::restoreBackup(StoreMap& data)
{
    const std::string_view suffix = BackupSuffix;
    // Collected apart so that no key is added to the map while it is being walked.
    StoreMap restored;
    std::set<std::string, std::less<>> sections;
    for (const auto& [key, value] : data) {
        if (!key.ends_with(suffix) || std::holds_alternative<std::monostate>(value))
            continue;
        // Cutting off the suffix gives the live name: "m_SystemState.m_PlayerName_bak" becomes
        // "m_SystemState.m_PlayerName".
        const std::string liveKey = key.substr(0, key.size() - suffix.size());
        sections.emplace(sectionOf(liveKey));
        restored[liveKey] = value;
    }
    // A live key that the backup lacks would otherwise survive and mix with the restored section.
    // Blanked, it reads as missing.
    for (auto& [key, value] : data) {
        if (!key.ends_with(suffix) && sections.contains(sectionOf(key)))
            value = std::monostate();
    }
    // This must come after the blanking, which would wipe the restored values again.
    for (auto& [key, value] : restored)
        data[key] = std::move(value);
}

void SaveCopy::write(const PlayerData::PlayerSystemState& state)
{
    Keys{m_data, m_suffix, &m_changed}.writeRecord(state);
}

void SaveCopy::write(const PlayerData::PlayerMainState& state)
{
    Keys{m_data, m_suffix, &m_changed}.writeRecord(state);
}

// A first save made indoors has no position to keep, and could not be loaded without one.
void SaveCopy::write(const PlayerData::PlayerSubState& state, bool keepPosition)
{
    const Keys keys{m_data, m_suffix, &m_changed};
    const std::string key = keyOf<PlayerData::PlayerSubState>("m_LastPosition");
    const StoreValue* saved = keys.find(key);
    // The value is copied, not just pointed to, because writeRecord overwrites it in place.
    // Without a saved position there is nothing to put back, and the one just written stays.
    const std::optional<StoreValue> kept = keepPosition && saved ? std::optional(*saved) : std::nullopt;
    keys.writeRecord(state);
    if (kept)
        m_data[key + m_suffix] = *kept;
}

void SaveCopy::write(const Records<PlayerData::PlayerItemState>& items)
{
    // The live copy gets the items as they are; only the backup goes on to the extra diamonds.
    if (m_suffix != BackupSuffix)
        return Keys{m_data, m_suffix, &m_changed}.writeList(items);
    // The extra goes into this list alone, and the model keeps its count. Repeated backups
    // therefore do not add up: 200 diamonds give 350 in the backup each time.
    Records<PlayerData::PlayerItemState> written = items;
    for (auto& item : written) {
        if (item->m_ID != "Dia")
            continue;
        // The count is capped before the addition, so the sum cannot overflow: anything from the
        // maximum less 150 upwards ends exactly at the maximum.
        const int count = std::min(item->m_Count, std::numeric_limits<int>::max() - BackupDiamonds) + BackupDiamonds;
        logInfo("ダイヤの補填数を追加しました: {} => {}", item->m_Count, count);
        // The item is replaced by a new record and not edited, so that the record in the model's
        // list is left alone.
        item = Shared<PlayerData::PlayerItemState>::make({item->m_ID, item->m_Value, count});
    }
    Keys{m_data, m_suffix, &m_changed}.writeList(written);
}

void SaveCopy::write(const Records<PlayerData::PlayerAquaState>& tanks)
{
    const Keys keys{m_data, m_suffix, &m_changed};
    keys.writeList(tanks);
    std::vector<int> counts;
    for (const auto& tank : tanks)
        counts.push_back(int(tank->m_AccessoryID.size()));
    // Holds the number of accessories of each tank in order, so tanks with 2 and none give 2 and
    // 0.
    keys.set(keyOf<PlayerData::PlayerAquaState>("m_AccessoryID.Length"), encodeList(counts));
}

void SaveCopy::write(const Records<PlayerData::PlayerFishState>& fishes)
{
    Keys{m_data, m_suffix, &m_changed}.writeList(fishes);
}

void SaveCopy::write(const Records<PlayerData::BossFishState>& bosses)
{
    Keys{m_data, m_suffix, &m_changed}.writeList(bosses);
}

void SaveCopy::write(const Records<PlayerData::PlayerBuildingState>& buildings)
{
    Keys{m_data, m_suffix, &m_changed}.writeList(buildings);
}

void SaveCopy::write(const Records<PlayerData::PlayerQuestState>& quests)
{
    Keys{m_data, m_suffix, &m_changed}.writeList(quests);
}

void SaveCopy::write(const Records<PlayerData::PlayerEffectState>& effects)
{
    Keys{m_data, m_suffix, &m_changed}.writeList(effects);
}

void SaveCopy::write(const Records<SavedCharacter>& characters, size_t stageEntries)
{
    const Keys keys{m_data, m_suffix, &m_changed};
    keys.writeList(characters);
    // Must follow writeList, which puts the number of records under the same key. hasCharacters
    // compares the value with the stage list, so it has to be the number of stage entries.
    keys.set(keyOf<SavedCharacter>("Length"), int(stageEntries));
}

void SaveCopy::write(const Records<SavedBox>& boxes, size_t stageEntries)
{
    const Keys keys{m_data, m_suffix, &m_changed};
    keys.writeList(boxes);
    // Replaces the record count from writeList, as for the characters, here for hasBoxes.
    keys.set(keyOf<SavedBox>("Length"), int(stageEntries));
}

void SaveCopy::writeFlags(const Strings& flags)
{
    const Keys keys{m_data, m_suffix, &m_changed};
    keys.set(std::string(FlagsKey) + ".Length", int(flags.size()));
    // readFlags relies on this text alone and does not look at the Length.
    keys.set(FlagsKey, encodeList(flags));
}

void SaveCopy::writeEvent(const std::string& event)
{
    Keys{m_data, m_suffix, &m_changed}.set(EventKey, event);
}

void SaveCopy::writeTalk(const std::string& markerId, const std::string& talk)
{
    Keys{m_data, m_suffix, &m_changed}.set(talkKey(markerId), talk);
}

bool SaveCopy::read(PlayerData::PlayerSystemState& state) const
{
    return tryRead(Keys{m_data, m_suffix}, state);
}

bool SaveCopy::read(PlayerData::PlayerMainState& state) const
{
    return tryRead(Keys{m_data, m_suffix}, state);
}

bool SaveCopy::read(PlayerData::PlayerSubState& state) const
{
    return tryRead(Keys{m_data, m_suffix}, state);
}

bool SaveCopy::read(Records<PlayerData::PlayerItemState>& items) const
{
    return tryRead(Keys{m_data, m_suffix}, items);
}

bool SaveCopy::read(Records<PlayerData::PlayerFishState>& fishes) const
{
    return tryRead(Keys{m_data, m_suffix}, fishes);
}

bool SaveCopy::read(Records<PlayerData::BossFishState>& bosses) const
{
    return tryRead(Keys{m_data, m_suffix}, bosses);
}

bool SaveCopy::read(Records<PlayerData::PlayerBuildingState>& buildings) const
{
    return tryRead(Keys{m_data, m_suffix}, buildings);
}

bool SaveCopy::read(Records<PlayerData::PlayerQuestState>& quests) const
{
    return tryRead(Keys{m_data, m_suffix}, quests);
}

bool SaveCopy::read(Records<PlayerData::PlayerEffectState>& effects) const
{
    return tryRead(Keys{m_data, m_suffix}, effects);
}

bool SaveCopy::read(Records<SavedCharacter>& characters) const
{
    return tryRead(Keys{m_data, m_suffix}, characters);
}

bool SaveCopy::read(Records<SavedBox>& boxes) const
{
    return tryRead(Keys{m_data, m_suffix}, boxes);
}

bool SaveCopy::read(Records<PlayerData::PlayerAquaState>& tanks) const
{
    // The trimming happens inside the read, so the caller's tanks are replaced only by a list that
    // is already consistent.
    return tryRead(tanks, [this] {
        auto saved = Keys{m_data, m_suffix}.readList<PlayerData::PlayerAquaState>();
        for (const auto& tank : saved) {
            // An accessory that has lost its layer or its position is dropped, which is better than losing the tanks.
            const size_t slots =
                std::min({tank->m_AccessoryID.size(), tank->m_AccessoryLayer.size(), tank->m_AccessoryPosition.size()});
            // The three lists belong together by index, and the surplus is cut from the end: 3
            // IDs, 2 layers and 3 positions leave 2 accessories.
            tank->m_AccessoryID.resize(slots);
            tank->m_AccessoryLayer.resize(slots);
            tank->m_AccessoryPosition.resize(slots);
        }
        return saved;
    });
}

bool SaveCopy::readFlags(Strings& flags) const
{
    return tryRead(flags, [this] {
        return decodeList<std::string>(Keys{m_data, m_suffix}.get<std::string>(FlagsKey));
    });
}

bool SaveCopy::readEvent(std::string& event) const
{
    return tryRead(event, [this] { return Keys{m_data, m_suffix}.get<std::string>(EventKey); });
}

bool SaveCopy::readTalk(const std::string& markerId, std::string& talk) const
{
    const Keys keys{m_data, m_suffix};
    // With no key the result is true and the talk is left as it was, so a caller should give it a
    // sensible value beforehand.
    return !keys.find(talkKey(markerId)) || tryRead(talk, [&] { return keys.get<std::string>(talkKey(markerId)); });
}

namespace {

// The sign is tested before the conversion to size_t, where a negative number would turn into a
// huge one. A missing key or a value of another kind gives false.
template <class Record>
bool hasLength(const Keys& keys, size_t stageEntries)
{
    const int* length = std::get_if<int>(keys.find(keyOf<Record>("Length")));
    return length && *length >= 0 && size_t(*length) == stageEntries;
}

} // namespace

bool SaveCopy::hasCharacters(size_t stageEntries) const
{
    return hasLength<SavedCharacter>(Keys{m_data, m_suffix}, stageEntries);
}

bool SaveCopy::hasBoxes(size_t stageEntries) const
{
    return hasLength<SavedBox>(Keys{m_data, m_suffix}, stageEntries);
}
