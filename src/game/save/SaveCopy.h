// One copy of the save, live or backup, as keys of the store: "section.field" and the copy's suffix.
// A section of records is stored as parallel lists, one text for each field. The key names are binding.
#pragma once

#include "data/player/PlayerData.h"
#include "data/store/StoreValue.h"

// What a save keeps of a character's marker, and of a box's.
struct SavedCharacter {
    int m_CommentNum = 0;
    bool m_CheckEvent = false;
    bool m_QuestActive = false;
    bool m_CommentUse = false;
    int m_SubType = 0;
    std::string m_Counter;

    bool operator==(const SavedCharacter&) const = default;
};
struct SavedBox {
    bool m_CheckEvent = false;
    int m_SubType = 0;

    bool operator==(const SavedBox&) const = default;
};

class SaveCopy {
public:
    static constexpr auto BackupSuffix = "_bak";
    static constexpr int BackupDiamonds = 150; // an apology to whoever has to fall back on the backup

    SaveCopy(StoreMap& data, std::string suffix) : m_data(data), m_suffix(std::move(suffix)) {}

    // Makes each live section what its backup is. A section with no backup is left alone.
    static void restoreBackup(StoreMap& data);

    void write(const PlayerData::PlayerSystemState& state);
    void write(const PlayerData::PlayerMainState& state);
    void write(const PlayerData::PlayerSubState& state, bool keepPosition = false);
    void write(const Records<PlayerData::PlayerItemState>& items);
    void write(const Records<PlayerData::PlayerAquaState>& tanks);
    void write(const Records<PlayerData::PlayerFishState>& fishes);
    void write(const Records<PlayerData::BossFishState>& bosses);
    void write(const Records<PlayerData::PlayerBuildingState>& buildings);
    void write(const Records<PlayerData::PlayerQuestState>& quests);
    void write(const Records<PlayerData::PlayerEffectState>& effects);
    void write(const Records<SavedCharacter>& characters, size_t stageEntries);
    void write(const Records<SavedBox>& boxes, size_t stageEntries);
    void writeFlags(const Strings& flags);
    void writeEvent(const std::string& event);
    void writeTalk(const std::string& markerId, const std::string& talk);
    // How many keys the writes so far have given another value, or made.
    size_t changedKeys() const { return m_changed; }

    // Each gives false and leaves its argument alone when the section is absent or damaged: a missing key, a value
    // of another kind, a short list, an element that does not parse.
    bool read(PlayerData::PlayerSystemState& state) const;
    bool read(PlayerData::PlayerMainState& state) const;
    bool read(PlayerData::PlayerSubState& state) const;
    bool read(Records<PlayerData::PlayerItemState>& items) const;
    bool read(Records<PlayerData::PlayerAquaState>& tanks) const;
    bool read(Records<PlayerData::PlayerFishState>& fishes) const;
    bool read(Records<PlayerData::BossFishState>& bosses) const;
    bool read(Records<PlayerData::PlayerBuildingState>& buildings) const;
    bool read(Records<PlayerData::PlayerQuestState>& quests) const;
    bool read(Records<PlayerData::PlayerEffectState>& effects) const;
    bool read(Records<SavedCharacter>& characters) const;
    bool read(Records<SavedBox>& boxes) const;
    bool readFlags(Strings& flags) const;
    bool readEvent(std::string& event) const;
    bool readTalk(const std::string& markerId, std::string& talk) const; // its absence is no damage
    // Whether the characters' or the boxes' section is there, written for a stage list of so many entries.
    bool hasCharacters(size_t stageEntries) const;
    bool hasBoxes(size_t stageEntries) const;

private:
    StoreMap& m_data;
    std::string m_suffix;
    size_t m_changed = 0;
};
