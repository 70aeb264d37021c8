// The repairs that need the game scene: a lost inventory, a boat chain out of order, and quests that make no sense.
#include "data/player/PlayerData.h"
#include "data/store/MySQL.h"
#include "data/store/MySqlLiteManager.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/save/SaveDataRecovery.h"
#include "game/scenes/GameManager.h"
#include "support/BegunGame.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Edits the save on disk between two runs. The game has to quit first, or its own copy of the
// store could overwrite the damage. A failed ASSERT here returns only from this helper, so the
// calling test still goes on.
void comeBackAfter(BegunGame& game, const std::function<void(StoreMap&)>& damage)
{
    game.quit();
    {
        // The inner scope closes this second view of the file before the game opens it again.
        MySQL store(game.dataFolder() / MySqlLiteManager::FileName, "etc_data_game_vosk");
        damage(store.data);
        ASSERT_TRUE(store.flush());
    }
    game.comeBack();
    ASSERT_EQ(gameManager().m_IsInit, GameManager::Ready);
}

// Without these entries the start-up has nothing to offer for a restore and must repair the save
// itself.
void dropBackup(StoreMap& save)
{
    std::erase_if(save, [](const auto& entry) { return entry.first.ends_with("_bak"); });
}

Strings buildersTalks()
{
    return {eventControl().GetCharaEvent("Pod01").m_Value.at(0), eventControl().GetCharaEvent("Tetra01").m_Value.at(0)};
}

TEST(StoryRepairs, ALostInventoryIsRebuiltAsFarAsTheStoryHasCome)
{
    BegunGame game({.moreFlags = {"BoatEvent001Complete", "CheckShioEvent01", "GetParts05", "Send_Parts05",
                                  "WayEvent001Complete"}});
    // Only the ID column goes; the other item columns stay, so the inventory can no longer be put
    // together from them.
    comeBackAfter(game, [](StoreMap& save) {
        dropBackup(save);
        save.erase("m_ItemState.m_ID");
    });
    EXPECT_THAT(playerData().GetAllItemID("Boat"), ElementsAre("Boat01", "Boat02"));
    EXPECT_THAT(playerData().GetAllItemID("Parts"), ElementsAre("Parts07"));
    EXPECT_EQ(playerData().CheckItemState("Rod01"), 1);
    // The story stands at the second boat, so the flags that ran ahead of it are taken back
    // together with the lost items.
    EXPECT_FALSE(hasAnyFlag({"GetParts05", "Send_Parts05", "WayEvent001Complete"}));
    EXPECT_THAT(buildersTalks(), ElementsAre("11", "13"));

    game.comeBack(); // now with a backup, so what was rebuilt has to pass the load check
    EXPECT_EQ(gameManager().m_IsInit, GameManager::Ready);
    EXPECT_THAT(playerData().GetAllItemID("Boat"), ElementsAre("Boat01", "Boat02"));
}

TEST(StoryRepairs, ABoatBegunOutOfTurnGoesBackToTheFirstUnfinishedOne)
{
    // The third boat is under way although the first was never completed. The repair drops the
    // boat flags and those of the second part, but keeps GetParts01, whose part is in the
    // inventory.
    BegunGame game(
        {.moreFlags = {"BoatEvent003-2", "GetParts01", "GetParts02", "Send_Parts02"}, .items = {{"Parts01", 1}}});
    comeBackAfter(game, dropBackup);
    EXPECT_THAT(playerData().GetEventFlags("BoatEvent"), IsEmpty());
    EXPECT_THAT(playerData().GetEventFlags("Parts"), ElementsAre("GetParts01"));
    EXPECT_THAT(playerData().GetAllItemID("Parts"), UnorderedElementsAre("Parts01", "Parts03"));
    EXPECT_THAT(buildersTalks(), ElementsAre("1", "1"));
}

TEST(StoryRepairs, QuestsAreDrawnAnewOnlyIfOneCannotBeRestored)
{
    using Quest = PlayerData::PlayerQuestState;
    // Each entry spoils one thing a quest depends on. The order matters, as the giver is picked by
    // its index further down.
    const std::pair<const char*, void (*)(Quest&)> damages[] = {
        {"definition", [](Quest& quest) { quest.m_QuestID = "Gone"; }},
        {"giver", [](Quest& quest) { quest.m_CharaID = "Gone"; }},
        {"target", [](Quest& quest) { quest.m_Value.at(0) = "Gone"; }},
        {"reward", [](Quest& quest) { quest.m_Value.at(2) = "Gone"; }},
        {"values", [](Quest& quest) { quest.m_Value.resize(2); }},
        {"date", [](Quest& quest) { quest.m_Limit = "soon"; }},
        {"old date", [](Quest& quest) { quest.m_Limit = "2022/01/31 23:59:59"; }},
    };
    BegunGame game;
    SaveDataRecovery& recovery = *gameManager().m_SaveRecovery;
    // A successful repair leaves newly drawn quests for the next damage to work on, so 30 rounds
    // of 7 damages check 210 draws.
    for (int round = 0; round < 30; ++round) {
        for (const auto& [what, damage] : damages) {
            SCOPED_TRACE(what);
            ASSERT_FALSE(recovery.SaveQuestRecovery()); // whatever the game itself draws is sound
            damage(*playerData().m_QuestState.at(1));
            ASSERT_TRUE(recovery.SaveQuestRecovery());
        }
    }
    // The same damage now goes through a save and a full start, where the start-up itself has to
    // call the repair and end with three quests.
    damages[1].second(*playerData().m_QuestState.at(0));
    game.comeBack();
    EXPECT_EQ(gameManager().m_IsInit, GameManager::Ready);
    EXPECT_TRUE(gameManager().m_SaveRecovery->m_RecoveryCheckQuest);
    EXPECT_EQ(playerData().m_QuestState.size(), 3u);
}

TEST(StoryRepairs, MarkersThatTheSceneNoLongerHasAreLeftOut)
{
    BegunGame game;
    // Two more commas give each list two empty elements beyond what the scene has. The backup
    // stays in place here, so the start must accept the longer lists by itself; the helper checks
    // that it ends in Ready.
    comeBackAfter(game, [](StoreMap& save) {
        for (const char* list :
             {"m_CharaList.m_CommentNum", "m_CharaList.m_CheckEvent", "m_CharaList.m_QuestActive",
              "m_CharaList.m_CommentUse", "m_CharaList.m_SubType", "m_CharaList.m_Counter", "m_BoxList.m_CheckEvent"})
            std::get<std::string>(save.at(list)) += ",,";
    });
}

} // namespace
