// The hub of the master tables: it reads them once and keeps them for the whole run.
// The game scene's holders (FishData, ItemData, TextData, ...) make their typed rows from it at every start.
#pragma once

#include "data/master/TextTable.h"
#include "engine/scene/Singleton.h"

// Each is X(key, Key).
#define MASTER_TABLES(X)                                                                                               \
    X(quizData, QuizData)                                                                                              \
    X(fishData, FishData)                                                                                              \
    X(areaUnlockData, AreaUnlockData)                                                                                  \
    X(capsuleData, CapsuleData)                                                                                        \
    X(boxData, BoxData)                                                                                                \
    X(shopData, ShopData)                                                                                              \
    X(itemData, ItemData)

// In the order in which they answer for a group id.
#define DIALOGUE_TABLES(X)                                                                                             \
    X(textDataNPC, TextDataNPC)                                                                                        \
    X(textDataMob01, TextDataMob01)                                                                                    \
    X(textDataMob02, TextDataMob02)                                                                                    \
    X(textDataQuest, TextDataQuest)                                                                                    \
    X(textDataShop, TextDataShop)                                                                                      \
    X(textDataCheck, TextDataCheck)                                                                                    \
    X(textDataItemGet, TextDataItemGet)                                                                                \
    X(textDataOpening, TextDataOpening)                                                                                \
    X(textDataAreaBlock, TextDataAreaBlock)                                                                            \
    X(textDataTutorialFirst, TextDataTutorialFirst)                                                                    \
    X(textDataTutorialShop, TextDataTutorialShop)                                                                      \
    X(textDataTutorialItem, TextDataTutorialItem)                                                                      \
    X(textDataTutorialQuest, TextDataTutorialQuest)                                                                    \
    X(textDataTutorialFood, TextDataTutorialFood)                                                                      \
    X(textDataTutorialCustomize, TextDataTutorialCustomize)                                                            \
    X(textDataTutorialBuilding, TextDataTutorialBuilding)                                                              \
    X(textDataTutorialAqua, TextDataTutorialAqua)                                                                      \
    X(textDataBossEvent01, TextDataBossEvent01)                                                                        \
    X(textDataBoatEvent01, TextDataBoatEvent01)                                                                        \
    X(textDataBoatEvent02, TextDataBoatEvent02)                                                                        \
    X(textDataBoatEvent03, TextDataBoatEvent03)                                                                        \
    X(textDataBoatEvent04, TextDataBoatEvent04)                                                                        \
    X(textDataMainStoryRyu, TextDataMainStoryRyu)                                                                      \
    X(textDataMainStoryManbou, TextDataMainStoryManbou)                                                                \
    X(textDataMainStoryShark, TextDataMainStoryShark)                                                                  \
    X(textDataMainStoryPen, TextDataMainStoryPen)                                                                      \
    X(textDataMainStoryEnding, TextDataMainStoryEnding)                                                                \
    X(textDataComment, TextDataComment)

class Pixels;

class Pro : public Singleton<Pro> {
public:
    // For the table quizData: the field quizData, getQuizData(row, column) and getQuizDataLength(). The length counts
    // the header row, which every table but fishData has.
#define TABLE_MEMBERS(key, Key)                                                                                        \
    TextTable key;                                                                                                     \
    const std::string& get##Key(int dataY, int dataX) const { return key.cell(dataY, dataX); }                         \
    int get##Key##Length() const { return key.length(); }
    MASTER_TABLES(TABLE_MEMBERS)
    DIALOGUE_TABLES(TABLE_MEMBERS)
#undef TABLE_MEMBERS

    std::vector<const TextTable*> dialogueTables() const;
    // Starts reading, on other threads, the tables that the game scene loads as it is made, so that it finds them read.
    static void readTablesAhead();

    // What outlasts a scene besides the tables (services/ProServices.cpp).
    bool InterStitialMode = false;             // the next interstitial's cover is plain, for fast travel
    bool showInterOnceFlg = false;             // one has been shown in this run
    Strings logEventNames, logEventBattleNums; // the play log
    int rewardLifeStageLog = 0, rewardLifeBattleLog = 0, rewardOpenBoxLog = 0, rewardAquaLog = 0,
        rewardDiaFountainLog = 0, rewardMoneyTreeLog = 0, rewardQuestResetLog = 0, interLog = 0;

    void addLog(const std::string& label, const std::string& number); // an empty number logs the battles won
    void ShowInterNow(const std::string& eventName);                  // unless one was shown in the last two minutes
    void Share(const std::string& text, const Pixels& picture, const std::string& fileName);

private:
    void onCreated() override;
};
