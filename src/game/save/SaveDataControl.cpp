// Whole saves and loads, and the sections that live in the player model.
#include "game/save/SaveDataControl.h"
#include "game/Hubs.h"

#include "base/DateTime.h"
#include "base/Number.h"
#include "data/store/MySQL.h"
#include "game/save/SaveChecks.h"
#include "game/save/SaveCopy.h"
#include "game/save/SaveLayout.h"
#include "services/SysUtil.h"
#include "services/analytics/MyFirebase.h"
#include "shell/MainEngine.h"

namespace {

// The suffix for the live copy. The save and load methods take a suffix, and this one or
// BackupSuffix decides which copy they work on.
const std::string Live;

// Asked for anew on each use and not kept, so a store that has been exchanged in the engine is
// picked up at once.
MySQL& store()
{
    return *MainEngine::Instance().so;
}

// Runs a section's check before it is written; without a model the section counts as failed. The
// operation is the __func__ of the saving method, so a log entry begins with, for example,
// "SaveSystemState-".
bool passes(const char* operation, saveChecks::Complaint (*check)(const PlayerData&))
{
    if (!PlayerData::m_Instance)
        return false;
    const saveChecks::Complaint complaint = check(playerData());
    if (complaint && !complaint->empty())
        MyFirebase::Instance().CrashlyticsSetLog(fmt::format("{}-{}", operation, *complaint));
    // Any complaint stops the save, including one without text, which is merely not logged.
    return !complaint;
}

// Floats are compared by their bits, since 0 and -0 are written differently.
template <class T>
bool same(const T& a, const T& b)
{
    // By its bits a NaN also equals itself, so a section that holds one can still be found
    // unchanged. Vectors and lists are taken apart so that the floats inside them follow the same
    // rule, while texts are compared whole.
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    else if constexpr (std::is_same_v<T, Vec3>)
        return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
    else if constexpr (requires {
                           a.size();
                           a[0];
                       } && !std::is_same_v<T, std::string>)
        return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return same(x, y); });
    else
        return a == b;
}

// Compares exactly the fields that SaveLayout names. A member outside the layout is not stored
// either, so a change to it calls for no new write.
template <class Record>
bool sameRecord(const Record& a, const Record& b)
{
    bool equal = true;
    SaveLayout<Record>::fields([&](const char*, auto field, auto...) { equal = equal && same(a.*field, b.*field); });
    return equal;
}

// Tells write how to remember a section: what to keep of it, how to compare that with the model,
// and which key shows that it is in the store. This form serves a single record, the
// specialization below a list of them.
template <class Record>
struct Sections {
    using Snapshot = Record;
    static bool matches(const Record& now, const Snapshot& written) { return sameRecord(now, written); }
    static void take(Snapshot& snapshot, const Record& now) { snapshot = now; }
    // Takes the first field of the layout, since key is no longer empty when the later ones come
    // by. The suffix is added by the caller.
    static std::string presence()
    {
        std::string key;
        SaveLayout<Record>::fields([&](const char* name, auto...) {
            if (key.empty())
                key = fmt::format("{}.{}", SaveLayout<Record>::Section, name);
        });
        return key;
    }
};

// Keeps the records by value, apart from the model's own, so that a later edit in the model shows
// up as a difference.
template <class Record>
struct Sections<Records<Record>> {
    using Snapshot = std::vector<Record>;
    static bool matches(const Records<Record>& now, const Snapshot& written)
    {
        // Lists of different length are never equal, so an added or removed record is noticed even
        // if the rest agree.
        return std::ranges::equal(now, written, [](const auto& a, const Record& b) { return sameRecord(*a, b); });
    }
    // Element by element, so that texts of the same length reuse their memory.
    static void take(Snapshot& snapshot, const Records<Record>& now)
    {
        snapshot.resize(now.size());
        for (size_t i = 0; i < now.size(); ++i)
            snapshot[i] = *now[i];
    }
    // The Length is written even for an empty list, so it shows that the section is there whatever
    // it holds.
    static std::string presence() { return fmt::format("{}.Length", SaveLayout<Record>::Section); }
};

// What write remembers of a section: the store it went to, its content, and the options it was
// written with.
template <class Section, class... Options>
struct Written {
    // Only compared with the present store, never followed.
    const MySQL* store = nullptr;
    typename Sections<Section>::Snapshot section;
    std::tuple<Options...> options;
};

using WrittenSections = std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>>;

// Encodes the section only if it differs from what it last wrote into the same copy, or if that is gone from the store.
template <class Section, class... Options>
bool write(WrittenSections& sections, const std::string& suffix, Section PlayerData::*section,
           bool PlayerData::*changed, Options... options)
{
    if (!PlayerData::m_Instance)
        return false;
    using Memo = Written<Section, Options...>;
    const Section& now = playerData().*section;
    // The live and the backup copy have slots of their own. The memo is held without its type, so
    // the cast below is right only while each section type is always written with the same option
    // types.
    std::shared_ptr<void>& slot = sections[{suffix, typeid(Section)}]; // whose options are always of one kind
    auto* written = static_cast<Memo*>(slot.get());
    // All of it must hold before the encoding may be skipped. The options count because the same
    // sub state is stored differently with and without its position, and the key is looked up
    // last, after the tests that need no store access.
    const bool unchanged = written && written->store == &store() && written->options == std::tuple(options...)
        && Sections<Section>::matches(now, written->section) && store().has(Sections<Section>::presence() + suffix);
    if (!unchanged) {
        // Take a section that is new and then stays the same. The first save changes keys and
        // remembers nothing, the second changes none and fills the memo, and the third finds it
        // equal and encodes nothing.
        SaveCopy copy(store().data, suffix);
        copy.write(now, options...);
        // A section that has just changed is likely to change again, so it is worth remembering only once it has
        // come out the same twice: copying it would cost about as much as encoding it.
        if (copy.changedKeys() > 0) {
            // An older memo must go too, since it no longer describes what the store holds.
            slot.reset();
        } else {
            // An existing memo is filled again in place, which lets it reuse its memory.
            if (!written)
                slot = std::make_shared<Memo>();
            written = static_cast<Memo*>(slot.get());
            written->store = &store();
            written->options = std::tuple(options...);
            Sections<Section>::take(written->section, now);
        }
    }
    // Reached also when nothing had to be encoded, since the copy then already holds this content.
    playerData().*changed = false;
    return true;
}

// Reads straight into the model. A section that cannot be read stays as it was there, and the
// result tells the two cases apart.
template <class Section>
bool read(const std::string& suffix, Section PlayerData::*section)
{
    return SaveCopy(store().data, suffix).read(playerData().*section);
}

// One line of the table in SaveAllState: the section's name for the crash report and how its save
// went.
struct SectionResult {
    const char* name;
    bool saved;
    // If false, a failure of this section is still listed in a report but does not by itself hold
    // back the flush.
    bool gatesFlush = true;
};

// The bare name of the calling operation, without its scope, its result and its parameters.
std::string_view memberName(std::string_view function)
{
    // Walks back from the last closing parenthesis to the one that opens the parameter list,
    // counting nested pairs. "void Scene::onTap(Event (*)(int))" is cut to "void Scene::onTap",
    // and what follows the last colon or space is "onTap". A name without parentheses passes
    // through uncut.
    size_t end = function.rfind(')');
    for (int depth = 0; end != std::string_view::npos && end > 0; --end) {
        depth += function[end] == ')' ? 1 : function[end] == '(' ? -1 : 0;
        if (depth == 0)
            break;
    }
    function = function.substr(0, end);
    return function.substr(function.find_last_of(": ") + 1);
}

void reportFailure(std::span<const SectionResult> results, const std::source_location& caller)
{
    const std::string message = fmt::format("SaveAllState ({}() at {}:{})", memberName(caller.function_name()),
                                            caller.file_name(), caller.line());
    logWarning("{}", message);
    MyFirebase& crashReports = MyFirebase::Instance();
    // The result of every section is set, not only of those that failed, so no value from an
    // earlier report is left standing.
    for (const SectionResult& result : results)
        crashReports.CrashlyticsSetParam(fmt::format("SaveAllState-{}", result.name), number::toText(result.saved));
    crashReports.CrashlyticsSetLog(message);
    // The fault is only handed over, not thrown, so the game goes on. It comes last so that the
    // parameters and the log line are in place when it is recorded.
    crashReports.CrashlyticsLogException(Fault("Dummy exception. Please ignore."));
}

} // namespace

// Each call gives a new object whose count of changed keys starts at zero, while the data behind
// it is shared.
SaveCopy SaveDataControl::copy(const std::string& suffix)
{
    return SaveCopy(store().data, suffix);
}

// One key stands for the whole backup. This says that a backup was made, not that it can be
// loaded; loadsWhole finds that out.
bool SaveDataControl::hasBackup() const
{
    return store().has("m_SystemState.m_PlayerName_bak");
}

// Writes the sections into the store's map one after another and flushes only if those that matter
// went through.
void SaveDataControl::SaveAllState(bool _Limit, bool _Position, std::source_location caller)
{
    // _Limit gets a save past m_SavePause, but nothing gets it past m_savingAllowed.
    if (!m_savingAllowed || (m_SavePause && !_Limit))
        return;
    // The entries are evaluated in order and none depends on the one before, so a failed section
    // does not keep the others from being written. With _Position the present position is stored
    // in any case; otherwise m_LastPositionLimit decides.
    const SectionResult results[] = {
        {"System", SaveSystemState(Live)},
        {"Main", SaveMainState(Live)},
        {"Sub", _Position ? SaveSubStateUnlimited(Live) : SaveSubState(Live)},
        {"Item", SaveItemState(Live), false},
        {"Event", SaveEventFlagState(Live), false},
        {"Aqua", SaveAquaState(Live)},
        {"Fish", SaveFishState(Live)},
        {"Boss", SaveBossFishState(Live)},
        {"Building", SaveBuildingState(Live)},
        {"Quest", SaveQuestState(Live)},
        {"Effect", SaveEffectState(Live)},
    };
    // The results of these three are not looked at, so they neither hold back the flush nor appear
    // in a report.
    SaveNPCState(Live);
    SaveBoxState(Live);
    SaveEventState(Live);

    bool whole = true;
    for (const SectionResult& result : results) {
        // An empty item list, for example, fails its check, yet the store is flushed with the
        // items it had before.
        if (!result.gatesFlush)
            continue;
        logInfo("{}", number::toText(result.saved));
        whole &= result.saved;
    }
    // Without a flush the sections that did succeed are still in the map, and the next flush from
    // anywhere takes them along.
    if (!whole) {
        reportFailure(results, caller);
    } else if (store().flush()) {
        logInfo("Saveされた");
        MyFirebase::Instance().CrashlyticsSetParam("SaveAllState-LastTime", DateTime::now().toText());
    }
}

// A section that fails its check keeps its previous backup.
void SaveDataControl::SaveAllStateBackUp()
{
    // Unlike SaveAllState, this does not look at m_SavePause.
    if (!m_savingAllowed)
        return;
    const std::string backup = SaveCopy::BackupSuffix;
    SaveItemState(backup);
    SaveSystemState(backup);
    SaveMainState(backup);
    // The backup takes the position as it is now, even while m_LastPositionLimit holds back the
    // live one.
    SaveSubStateUnlimited(backup);
    SaveEventFlagState(backup);
    SaveAquaState(backup);
    SaveFishState(backup);
    SaveBossFishState(backup);
    SaveBuildingState(backup);
    SaveQuestState(backup);
    SaveEffectState(backup);
    SaveNPCState(backup);
    SaveBoxState(backup);
    SaveEventState(backup);
    logInfo("バックアップを作成");
    // Flushes whatever the sections returned, since one that failed its check has left its old
    // keys in place.
    store().flush();
}

// Tries every section whatever became of the others and notes each result. failedSections and
// MakeDoWithEitherCopy work from these marks, so this must run before them.
void SaveDataControl::LoadAllState()
{
    m_LoadCheckSystem = LoadSystemState(Live);
    m_LoadCheckMain = LoadMainState(Live);
    m_LoadCheckSub = LoadSubState(Live);
    // The items must be loaded before the tanks, because LoadAquaState drops from each tank what
    // has no item.
    m_LoadCheckItem = LoadItemState(Live);
    m_LoadCheckFlag = LoadEventFlagState(Live);
    m_LoadCheckAqua = LoadAquaState(Live);
    m_LoadCheckFish = LoadFishState(Live);
    m_LoadCheckBoss = LoadBossFishState(Live);
    m_LoadCheckBuilding = LoadBuildingState(Live);
    m_LoadCheckQuest = LoadQuestState(Live);
    m_LoadCheckEffect = LoadEffectState(Live);
    m_LoadCheckNowEvent = LoadEventState(Live);
    m_LoadCheckNPC = LoadNPCState(Live);
    m_LoadCheckBox = LoadBoxState(Live);
}

// Gathers the names of the sections whose load is marked as failed. It sends nothing, so it can be
// called as often as needed.
Strings SaveDataControl::failedSections() const
{
    const std::pair<const char*, bool> results[] = {
        {"System", m_LoadCheckSystem}, {"Main", m_LoadCheckMain},         {"Sub", m_LoadCheckSub},
        {"Item", m_LoadCheckItem},     {"Fish", m_LoadCheckFish},         {"Building", m_LoadCheckBuilding},
        {"Flag", m_LoadCheckFlag},     {"NowEvent", m_LoadCheckNowEvent}, {"NPC", m_LoadCheckNPC},
        {"Boss", m_LoadCheckBoss},     {"Effect", m_LoadCheckEffect},     {"Quest", m_LoadCheckQuest},
        {"Box", m_LoadCheckBox},       {"Aqua", m_LoadCheckAqua},
    };
    Strings failed;
    for (const auto& [section, loaded] : results) {
        if (!loaded)
            failed.push_back(section);
    }
    return failed;
}

// Besides answering, this reports every failed section, so each further call sends the same events
// again.
bool SaveDataControl::CheckLoadState()
{
    SendEvent();
    return failedSections().empty();
}

// Tries out a whole copy on temporary sections; the model is not touched. The chain stops at the
// first section that fails.
bool SaveDataControl::loadsWhole(const std::string& suffix)
{
    const SaveCopy saved = copy(suffix);
    // Takes the section by value, so each call reads into a throwaway object. Items and flags are
    // named variables instead, because they must also turn out not empty, as LoadItemState and
    // LoadEventFlagState demand.
    const auto loads = [&saved]<class Section>(Section section) { return saved.read(section); };
    Records<PlayerData::PlayerItemState> items;
    Strings flags;
    std::string event;
    return loads(PlayerData::PlayerSystemState()) && loads(PlayerData::PlayerMainState())
        && loads(PlayerData::PlayerSubState()) && saved.read(items) && !items.empty() && saved.readFlags(flags)
        && !flags.empty() && loads(Records<PlayerData::PlayerAquaState>())
        && loads(Records<PlayerData::PlayerFishState>()) && loads(Records<PlayerData::BossFishState>())
        && loads(Records<PlayerData::PlayerBuildingState>()) && loads(Records<PlayerData::PlayerQuestState>())
        && loads(Records<PlayerData::PlayerEffectState>()) && saved.readEvent(event) && charactersLoad(saved)
        && loads(Records<SavedBox>());
}

// Mends a damaged live load section by section from the backup. It gives false, and changes
// nothing, if no section failed or if the backup is whole and can be restored instead.
bool SaveDataControl::MakeDoWithEitherCopy()
{
    if (failedSections().empty() || loadsWhole(SaveCopy::BackupSuffix))
        return false;
    // Must come before the loop, which marks every section as loaded and would leave nothing to
    // report.
    SendEvent();
    logWarning("The backup cannot mend the save: going on with what either copy holds whole");
    // Noted before the loop overwrites the marks. If only the items were lost, the tanks were
    // filtered against the wrong items and need a second load below. If the tanks were lost as
    // well, the loop loads them after the items and they are already right.
    const bool itemsLost = !m_LoadCheckItem, tanksLoaded = m_LoadCheckAqua;
    using Loader = bool (SaveDataControl::*)(const std::string&);
    // Pairs each mark with its loader. As in LoadAllState, the items have to stand before the
    // tanks.
    const std::pair<bool*, Loader> sections[] = {
        {&m_LoadCheckSystem, &SaveDataControl::LoadSystemState},
        {&m_LoadCheckMain, &SaveDataControl::LoadMainState},
        {&m_LoadCheckSub, &SaveDataControl::LoadSubState},
        {&m_LoadCheckItem, &SaveDataControl::LoadItemState},
        {&m_LoadCheckFlag, &SaveDataControl::LoadEventFlagState},
        {&m_LoadCheckAqua, &SaveDataControl::LoadAquaState},
        {&m_LoadCheckFish, &SaveDataControl::LoadFishState},
        {&m_LoadCheckBoss, &SaveDataControl::LoadBossFishState},
        {&m_LoadCheckBuilding, &SaveDataControl::LoadBuildingState},
        {&m_LoadCheckQuest, &SaveDataControl::LoadQuestState},
        {&m_LoadCheckEffect, &SaveDataControl::LoadEffectState},
        {&m_LoadCheckNowEvent, &SaveDataControl::LoadEventState},
        {&m_LoadCheckNPC, &SaveDataControl::LoadNPCState},
        {&m_LoadCheckBox, &SaveDataControl::LoadBoxState},
    };
    for (const auto& [loaded, load] : sections) {
        // A section that came whole from the live copy is kept, so the result can mix sections of
        // both copies.
        if (*loaded)
            continue;
        // A section that neither copy holds keeps what it had, which the repairs fill in: it is whole either way.
        if (!(this->*load)(SaveCopy::BackupSuffix))
            logWarning("A section is lost from both copies; it begins afresh");
        *loaded = true;
    }
    // The tanks kept only the fish of the items that were there when they loaded.
    if (itemsLost && tanksLoaded)
        LoadAquaState(Live);
    m_madeDo = true;
    return true;
}

void SaveDataControl::SendEvent()
{
    // Each failed section gets an event of its own at both services, such as "LoadCheck-Item".
    for (const std::string& section : failedSections()) {
        SysUtil::SendEvent("LoadCheck-" + section, -1, 3);
        MyFirebase::Instance().LogEvent("LoadCheck-" + section);
    }
}

// Puts the backup in place of the live sections in the store only. The model still holds the old
// state afterwards and has to be loaded anew.
void SaveDataControl::LoadAllStateBackUp()
{
    m_savingAllowed = false; // the model in memory is still the one that is being replaced
    // The memos describe live keys that are about to be replaced. If they stayed, a later save
    // could find its section unchanged and skip writing it, though the store holds something else.
    m_charactersWritten.clear();
    m_boxesWritten.clear();
    m_sectionsWritten.clear();
    SaveCopy::restoreBackup(store().data);
    store().flush();
    logInfo("バックアップをロード");
}

// The check comes first, so a section with a complaint never reaches the store, which keeps what
// it had.
bool SaveDataControl::SaveSystemState(const std::string& _AddDataName)
{
    return passes(__func__, saveChecks::system)
        && write(m_sectionsWritten, _AddDataName, &PlayerData::m_SystemState, &PlayerData::m_IsUpdatedSystemState);
}

bool SaveDataControl::SaveMainState(const std::string& _AddDataName)
{
    return write(m_sectionsWritten, _AddDataName, &PlayerData::m_MainState, &PlayerData::m_IsUpdatedMainState);
}

// While m_LastPositionLimit is set, a position already in the store is kept and the rest of the
// section is written.
bool SaveDataControl::SaveSubState(const std::string& _AddDataName)
{
    return write(m_sectionsWritten, _AddDataName, &PlayerData::m_SubState, &PlayerData::m_IsUpdatedSubState,
                 m_LastPositionLimit);
}

// Shares its memo with SaveSubState. The option is part of that memo, so a change from one to the
// other leads to a fresh write.
bool SaveDataControl::SaveSubStateUnlimited(const std::string& _AddDataName)
{
    return write(m_sectionsWritten, _AddDataName, &PlayerData::m_SubState, &PlayerData::m_IsUpdatedSubState, false);
}

bool SaveDataControl::SaveItemState(const std::string& _AddDataName)
{
    return passes(__func__, saveChecks::items)
        && write(m_sectionsWritten, _AddDataName, &PlayerData::m_ItemState, &PlayerData::m_IsUpdatedItemState);
}

bool SaveDataControl::SaveEventFlagState(const std::string& _AddDataName)
{
    if (!passes(__func__, saveChecks::flags))
        return false;
    // The flags have no memo and are encoded on each save, though Keys leaves the stored text
    // alone if it comes out the same.
    copy(_AddDataName).writeFlags(playerData().m_EventFlag);
    playerData().m_IsUpdatedEventState = false;
    return true;
}

bool SaveDataControl::SaveAquaState(const std::string& _AddDataName)
{
    return passes(__func__, saveChecks::tanks)
        && write(m_sectionsWritten, _AddDataName, &PlayerData::m_AquaState, &PlayerData::m_IsUpdatedAquaState);
}

// There is no check here, so an empty list is written as it is. The quests and effects are treated
// alike.
bool SaveDataControl::SaveFishState(const std::string& _AddDataName)
{
    return write(m_sectionsWritten, _AddDataName, &PlayerData::m_FishState, &PlayerData::m_IsUpdatedFishState);
}

bool SaveDataControl::SaveBossFishState(const std::string& _AddDataName)
{
    return passes(__func__, saveChecks::bosses)
        && write(m_sectionsWritten, _AddDataName, &PlayerData::m_BossFishState, &PlayerData::m_IsUpdatedBossFishState);
}

// A single bad building keeps the whole section from being written, not just that building.
bool SaveDataControl::SaveBuildingState(const std::string& _AddDataName)
{
    return passes(__func__, saveChecks::buildings)
        && write(m_sectionsWritten, _AddDataName, &PlayerData::m_BuildingState, &PlayerData::m_IsUpdatedBuildingState);
}

bool SaveDataControl::SaveQuestState(const std::string& _AddDataName)
{
    return write(m_sectionsWritten, _AddDataName, &PlayerData::m_QuestState, &PlayerData::m_IsUpdatedQuestState);
}

bool SaveDataControl::SaveEffectState(const std::string& _AddDataName)
{
    return write(m_sectionsWritten, _AddDataName, &PlayerData::m_EffectState, &PlayerData::m_IsUpdatedEffectState);
}

bool SaveDataControl::LoadSystemState(const std::string& _AddDataName)
{
    return read(_AddDataName, &PlayerData::m_SystemState);
}

bool SaveDataControl::LoadMainState(const std::string& _AddDataName)
{
    return read(_AddDataName, &PlayerData::m_MainState);
}

bool SaveDataControl::LoadSubState(const std::string& _AddDataName)
{
    return read(_AddDataName, &PlayerData::m_SubState);
}

// A list that reads well but is empty counts as a failed load, matching the check that never lets
// an empty one be saved. The model holds the empty list in that case.
bool SaveDataControl::LoadItemState(const std::string& _AddDataName)
{
    return read(_AddDataName, &PlayerData::m_ItemState) && !playerData().m_ItemState.empty();
}

bool SaveDataControl::LoadEventFlagState(const std::string& _AddDataName)
{
    return copy(_AddDataName).readFlags(playerData().m_EventFlag) && !playerData().m_EventFlag.empty();
}

bool SaveDataControl::LoadAquaState(const std::string& _AddDataName)
{
    if (!read(_AddDataName, &PlayerData::m_AquaState))
        return false;
    // Relies on m_ItemState being loaded already. The filtered lists replace those in the model,
    // so loading the tanks again is the only way to get back what was dropped.
    for (const auto& tank : playerData().m_AquaState)
        tank->m_GUID = CheckGUID(tank->m_GUID);
    return true;
}

bool SaveDataControl::LoadFishState(const std::string& _AddDataName)
{
    return read(_AddDataName, &PlayerData::m_FishState);
}

bool SaveDataControl::LoadBossFishState(const std::string& _AddDataName)
{
    return read(_AddDataName, &PlayerData::m_BossFishState);
}

bool SaveDataControl::LoadBuildingState(const std::string& _AddDataName)
{
    return read(_AddDataName, &PlayerData::m_BuildingState);
}

bool SaveDataControl::LoadQuestState(const std::string& _AddDataName)
{
    return read(_AddDataName, &PlayerData::m_QuestState);
}

bool SaveDataControl::LoadEffectState(const std::string& _AddDataName)
{
    return read(_AddDataName, &PlayerData::m_EffectState);
}

// Keeps the order of the IDs and drops those without an item. Each goes in as many times as
// allRecords finds records for it: with one record for a, none for b and one for c, the list a, b,
// c becomes a, c.
Strings SaveDataControl::CheckGUID(const Strings& _GUIDs)
{
    Strings held;
    for (const std::string& guid : _GUIDs)
        held.insert(held.end(), allRecords(playerData().m_ItemState, guid).size(), guid);
    return held;
}
