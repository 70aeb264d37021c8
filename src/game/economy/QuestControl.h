// The townspeople's jobs: draws them, follows their progress and pays their rewards.
// A quest is offered, accepted, handed in to its giver and claimed on the board, where another then takes its place.
#pragma once

#include "data/player/PlayerData.h"
#include "game/economy/QuestData.h"

class QuestControl : public Component {
public:
    using Quest = Shared<PlayerData::PlayerQuestState>;

    std::string m_RewordTarget; // the quest whose reward is being claimed

    // Drawing (QuestControl.cpp)
    void Init();
    Routine InitQuest(); // replaces all quests by a fresh set
    void CreateQuest();
    void CreateQuest(const std::string& _QuestID); // unless the player has that one already
    void ReCreateQuest();                          // gives the recorded quests their rows, talks and icons
    Routine DeleteAllQuest();
    Routine ReloadQuest();
    // The start-up's repairs: they replace the saved quests by a fresh set, or by the tutorial's one.
    void RecoveryQuest();
    Routine RecoveryTutorialQuest();

    // From the board to the reward (QuestControlProgress.cpp). `_GUID` is a record's id.
    Routine ShowQuest(bool _Animation);
    void CloseQuest();
    void ShowDetail(const std::string& _GUID);
    void CloseDetail();
    void EnterQuest(const std::string& _GUID);
    void CheckQuest(const std::string& _GUID);
    bool CheckQuestState(const std::string& _GUID) const; // the player has what is asked for, or has handed it in
    void CompleteQuest(const std::string& _GUID);
    void ShowReword(const std::string& _GUID);
    Routine EnterReword();
    void CloseReword();

private:
    enum class Row { None, Hidden, Animated }; // a hidden one appears when the board next opens

    Strings freeGivers() const;
    void drawQuests(int count, Row row, std::string_view notFrom = {});
    void SettingQuest(const QuestData::QuestParam& definition, const std::string& giver, Row row);
    void addRow(Quest quest, Row row);
    static void engageGiver(const PlayerData::PlayerQuestState& quest);
    static void releaseGiver(const PlayerData::PlayerQuestState& quest);
    void removeMapIcons(const std::string& giver);
    static void forgetAllQuests();

    Routine DeleteQuest(Quest quest);
    Routine CheckQuestChara();
    void showProgress(const PlayerData::PlayerQuestState& quest);
    void grantReward(const Strings& values);
};
