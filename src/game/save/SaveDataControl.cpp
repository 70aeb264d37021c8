// Whole saves and loads, and the sections that live in the player model.
#include "game/save/SaveDataControl.h"
#include "game/Hubs.h"

#include "base/DateTime.h"
#include "base/Number.h"
#include "data/store/MySQL.h"
#include "game/save/SaveChecks.h"
#include "game/save/SaveCopy.h"
#include "services/SysUtil.h"
#include "services/analytics/MyFirebase.h"
#include "shell/MainEngine.h"

namespace {

const std::string Live;

MySQL& store()
{
    return *MainEngine::Instance().so;
}

bool passes(const char* operation, saveChecks::Complaint (*check)(const PlayerData&))
{
    if (!PlayerData::m_Instance)
        return false;
    const saveChecks::Complaint complaint = check(playerData());
    if (complaint && !complaint->empty())
        MyFirebase::Instance().CrashlyticsSetLog(fmt::format("{}-{}", operation, *complaint));
    return !complaint;
}

template <class Section, class... Options>
bool write(const std::string& suffix, Section PlayerData::*section, bool PlayerData::*changed, Options... options)
{
    if (!PlayerData::m_Instance)
        return false;
    SaveCopy(store().data, suffix).write(playerData().*section, options...);
    playerData().*changed = false;
    return true;
}

template <class Section>
bool read(const std::string& suffix, Section PlayerData::*section)
{
    return SaveCopy(store().data, suffix).read(playerData().*section);
}

struct SectionResult {
    const char* name;
    bool saved;
    bool gatesFlush = true;
};

void reportFailure(std::span<const SectionResult> results, const std::source_location& caller)
{
    const std::string message =
        fmt::format("SaveAllState ({}() at {}:{})", caller.function_name(), caller.file_name(), caller.line());
    logWarning("{}", message);
    MyFirebase& crashReports = MyFirebase::Instance();
    for (const SectionResult& result : results)
        crashReports.CrashlyticsSetParam(fmt::format("SaveAllState-{}", result.name), number::toText(result.saved));
    crashReports.CrashlyticsSetLog(message);
    crashReports.CrashlyticsLogException(Fault("Dummy exception. Please ignore."));
}

} // namespace

SaveCopy SaveDataControl::copy(const std::string& suffix)
{
    return SaveCopy(store().data, suffix);
}

bool SaveDataControl::hasBackup() const
{
    return store().has("m_SystemState.m_PlayerName_bak");
}

void SaveDataControl::SaveAllState(bool _Limit, bool _Position, std::source_location caller)
{
    if (!m_savingAllowed || (m_SavePause && !_Limit))
        return;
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
    SaveNPCState(Live);
    SaveBoxState(Live);
    SaveEventState(Live);

    bool whole = true;
    for (const SectionResult& result : results) {
        if (!result.gatesFlush)
            continue;
        logInfo("{}", number::toText(result.saved));
        whole &= result.saved;
    }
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
    if (!m_savingAllowed)
        return;
    const std::string backup = SaveCopy::BackupSuffix;
    SaveItemState(backup);
    SaveSystemState(backup);
    SaveMainState(backup);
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
    store().flush();
}

void SaveDataControl::LoadAllState()
{
    m_LoadCheckSystem = LoadSystemState(Live);
    m_LoadCheckMain = LoadMainState(Live);
    m_LoadCheckSub = LoadSubState(Live);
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

bool SaveDataControl::CheckLoadState()
{
    SendEvent();
    return failedSections().empty();
}

void SaveDataControl::SendEvent()
{
    for (const std::string& section : failedSections()) {
        SysUtil::SendEvent("LoadCheck-" + section, -1, 3);
        MyFirebase::Instance().LogEvent("LoadCheck-" + section);
    }
}

void SaveDataControl::LoadAllStateBackUp()
{
    m_savingAllowed = false; // the model in memory is still the one that is being replaced
    SaveCopy::restoreBackup(store().data);
    store().flush();
    logInfo("バックアップをロード");
}

bool SaveDataControl::SaveSystemState(const std::string& _AddDataName)
{
    return passes(__func__, saveChecks::system)
        && write(_AddDataName, &PlayerData::m_SystemState, &PlayerData::m_IsUpdatedSystemState);
}

bool SaveDataControl::SaveMainState(const std::string& _AddDataName)
{
    return write(_AddDataName, &PlayerData::m_MainState, &PlayerData::m_IsUpdatedMainState);
}

bool SaveDataControl::SaveSubState(const std::string& _AddDataName)
{
    return write(_AddDataName, &PlayerData::m_SubState, &PlayerData::m_IsUpdatedSubState, m_LastPositionLimit);
}

bool SaveDataControl::SaveSubStateUnlimited(const std::string& _AddDataName)
{
    return write(_AddDataName, &PlayerData::m_SubState, &PlayerData::m_IsUpdatedSubState);
}

bool SaveDataControl::SaveItemState(const std::string& _AddDataName)
{
    return passes(__func__, saveChecks::items)
        && write(_AddDataName, &PlayerData::m_ItemState, &PlayerData::m_IsUpdatedItemState);
}

bool SaveDataControl::SaveEventFlagState(const std::string& _AddDataName)
{
    if (!passes(__func__, saveChecks::flags))
        return false;
    copy(_AddDataName).writeFlags(playerData().m_EventFlag);
    playerData().m_IsUpdatedEventState = false;
    return true;
}

bool SaveDataControl::SaveAquaState(const std::string& _AddDataName)
{
    return passes(__func__, saveChecks::tanks)
        && write(_AddDataName, &PlayerData::m_AquaState, &PlayerData::m_IsUpdatedAquaState);
}

bool SaveDataControl::SaveFishState(const std::string& _AddDataName)
{
    return write(_AddDataName, &PlayerData::m_FishState, &PlayerData::m_IsUpdatedFishState);
}

bool SaveDataControl::SaveBossFishState(const std::string& _AddDataName)
{
    return passes(__func__, saveChecks::bosses)
        && write(_AddDataName, &PlayerData::m_BossFishState, &PlayerData::m_IsUpdatedBossFishState);
}

bool SaveDataControl::SaveBuildingState(const std::string& _AddDataName)
{
    return passes(__func__, saveChecks::buildings)
        && write(_AddDataName, &PlayerData::m_BuildingState, &PlayerData::m_IsUpdatedBuildingState);
}

bool SaveDataControl::SaveQuestState(const std::string& _AddDataName)
{
    return write(_AddDataName, &PlayerData::m_QuestState, &PlayerData::m_IsUpdatedQuestState);
}

bool SaveDataControl::SaveEffectState(const std::string& _AddDataName)
{
    return write(_AddDataName, &PlayerData::m_EffectState, &PlayerData::m_IsUpdatedEffectState);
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

Strings SaveDataControl::CheckGUID(const Strings& _GUIDs)
{
    Strings held;
    for (const std::string& guid : _GUIDs)
        held.insert(held.end(), allRecords(playerData().m_ItemState, guid).size(), guid);
    return held;
}
