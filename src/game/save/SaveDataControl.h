// Copies the player's progress into the store and back, section by section, and keeps a backup copy beside it.
// `_AddDataName` ends every key of a copy: empty for the live one, "_bak" for the backup.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"
#include "game/save/SaveCopy.h"

#include <source_location>
#include <typeindex>

class EventObject;
class MySQL;
class Node;

class SaveDataControl : public Component {
public:
    bool m_SavePause = false;         // while set, only forced saves go through
    bool m_LastPositionLimit = false; // set inside a house, whose positions are not worth saving

    // The results of the last load.
    bool m_LoadCheckSystem = false, m_LoadCheckMain = false, m_LoadCheckSub = false, m_LoadCheckItem = false;
    bool m_LoadCheckAqua = false, m_LoadCheckFish = false, m_LoadCheckBuilding = false, m_LoadCheckFlag = false;
    bool m_LoadCheckNowEvent = false, m_LoadCheckNPC = false, m_LoadCheckBoss = false, m_LoadCheckEffect = false;
    bool m_LoadCheckQuest = false, m_LoadCheckBox = false;

    // The start-up calls this once the model is whole: checked, repaired or newly set up. Until then neither a save nor
    // a backup writes anything, so that a half-loaded game cannot replace a good one.
    void allowSaving() { m_savingAllowed = true; }
    bool hasBackup() const;

    // What every save point calls. `_Limit` forces it through m_SavePause, `_Position` through m_LastPositionLimit.
    void SaveAllState(bool _Limit = false, bool _Position = false,
                      std::source_location caller = std::source_location::current());
    void SaveAllStateBackUp();

    void LoadAllState();
    bool CheckLoadState(); // reports each section that failed
    // A restore mends a damaged save only if the backup loads whole. Where it does not, the recovery popup would come
    // back at every start, so the game goes on instead: this reports the sections that failed, takes from the backup
    // each of them that it holds whole, leaves the others as they are for the repairs to fill in, and gives true.
    // It gives false, and changes nothing, when every section loaded or the backup would load whole.
    bool MakeDoWithEitherCopy();
    bool madeDo() const { return m_madeDo; } // the live copy has sections that only the next save will make whole
    void SendEvent();
    void LoadAllStateBackUp(); // copies the backup over the live copy; the next load brings it into the game

    // A section that fails its check writes nothing. None of these flushes.
    bool SaveSystemState(const std::string& _AddDataName);
    bool SaveMainState(const std::string& _AddDataName);
    bool SaveSubState(const std::string& _AddDataName);
    bool SaveSubStateUnlimited(const std::string& _AddDataName);
    bool SaveItemState(const std::string& _AddDataName);
    bool SaveEventFlagState(const std::string& _AddDataName);
    bool SaveAquaState(const std::string& _AddDataName);
    bool SaveFishState(const std::string& _AddDataName);
    bool SaveBossFishState(const std::string& _AddDataName);
    bool SaveBuildingState(const std::string& _AddDataName);
    bool SaveQuestState(const std::string& _AddDataName);
    bool SaveEffectState(const std::string& _AddDataName);
    void SaveNPCState(const std::string& _AddDataName);
    void SaveBoxState(const std::string& _AddDataName);
    void SaveEventState(const std::string& _AddDataName);

    // A section that is absent or damaged gives false and changes nothing.
    bool LoadSystemState(const std::string& _AddDataName);
    bool LoadMainState(const std::string& _AddDataName);
    bool LoadSubState(const std::string& _AddDataName);
    bool LoadItemState(const std::string& _AddDataName);
    bool LoadEventFlagState(const std::string& _AddDataName);
    bool LoadAquaState(const std::string& _AddDataName); // after the items
    bool LoadFishState(const std::string& _AddDataName);
    bool LoadBossFishState(const std::string& _AddDataName);
    bool LoadBuildingState(const std::string& _AddDataName);
    bool LoadQuestState(const std::string& _AddDataName);
    bool LoadEffectState(const std::string& _AddDataName);
    bool LoadEventState(const std::string& _AddDataName);
    bool LoadNPCState(const std::string& _AddDataName);
    bool LoadBoxState(const std::string& _AddDataName);

    static Strings CheckGUID(const Strings& _GUIDs); // those that the inventory holds

    // The marker that the character or the box section keeps for an entry of the stage's list, or none for an entry
    // that it passes over. Saves know the kept markers only by their order, so the lists may grow at their ends alone.
    static EventObject* savedMarkerOfCharacter(const Node& entry);
    static EventObject* savedMarkerOfBox(const Node& entry);

private:
    // The marker of each entry of one of the stage's lists, found once: the search costs more than the save.
    // An entry is searched again when it is new, or when its marker has gone.
    class Markers {
    public:
        std::vector<const EventObject*> of(const std::vector<Ref<Node>>& entries,
                                           EventObject* (*markerOf)(const Node&));

    private:
        std::vector<std::pair<Ref<Node>, Ref<EventObject>>> m_found;
    };
    // What a save of the characters or the boxes wrote into one copy of the store. The same again is not written again.
    struct MarkersWritten {
        const MySQL* store = nullptr;
        std::vector<const EventObject*> markers; // one for each entry of the stage, null where it has none
        std::vector<SavedCharacter> characters;
        std::vector<std::pair<std::string, std::string>> talks; // the id and the first value of each marker
        std::vector<SavedBox> boxes;
    };

    static SaveCopy copy(const std::string& suffix);
    Strings failedSections() const;
    static bool loadsWhole(const std::string& suffix); // without changing anything
    static bool charactersLoad(const SaveCopy& save);

    bool m_madeDo = false;

    bool m_savingAllowed = false;
    Markers m_characterMarkers, m_boxMarkers;
    std::map<std::string, MarkersWritten> m_charactersWritten, m_boxesWritten; // by the copy's suffix
    // What each section last wrote into each copy, by the copy's suffix and the kind of section: a section whose
    // model has not changed since is not encoded again. Only a restored backup changes the store behind its back.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> m_sectionsWritten;
};
