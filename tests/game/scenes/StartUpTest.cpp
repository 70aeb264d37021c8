// The game scene's start from a new, a sound and a damaged save.
#include "data/player/PlayerData.h"
#include "data/store/MySQL.h"
#include "data/store/MySqlLiteManager.h"
#include "game/Hubs.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/PlayerControl.h"
#include "game/stage/TouchController.h"
#include "support/BegunGame.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr auto restoreButton = "UIManager.OnStartRecovery";

// Reads the file afresh, apart from the running engine's copy. Changes to the result reach the
// disk only through flush().
MySQL storeOf(const Robot& robot)
{
    return MySQL(robot.dataFolder() / MySqlLiteManager::FileName, "etc_data_game_vosk");
}

// The backup lives in the same store as the save and is told apart only by the "_bak" ending of
// its keys.
StoreMap backupOf(const Robot& robot)
{
    StoreMap backup = storeOf(robot).data;
    std::erase_if(backup, [](const auto& entry) { return !entry.first.ends_with("_bak"); });
    return backup;
}

TEST(StartUp, ANewGameCanBeSavedAndHasNoBackupYet)
{
    // A plain robot starts without a prepared save, so the values below come from the game's own
    // first start.
    Robot robot;
    robot.launch();
    enterGame(robot);
    EXPECT_EQ(gameManager().m_IsInit, GameManager::Ready);
    // A new model has to be complete from the outset: a repair that ran would have left its name
    // in this log.
    EXPECT_THAT(gameManager().m_LogCheck, Not(HasSubstr("Recovery")));
    EXPECT_TRUE(gameManager().m_LogCheck.ends_with("SetLastDate => CheckTimer => End"));
    EXPECT_EQ(playerData().GetMoney(), 10);
    EXPECT_EQ(playerData().GetAllItemID("Body").size(), 10u);
    EXPECT_EQ(playerData().m_BossFishState.size(), 11u);
    EXPECT_TRUE(playerData().GetBuildingState("Building01"));
    EXPECT_TRUE(saveData().m_SavePause);
    EXPECT_FALSE(saveData().hasBackup());
}

// needsRestore tells the two outcomes apart: true if the start must stop and offer the backup,
// false if it must mend the save and go on.
struct Damage {
    const char* name;
    bool needsRestore;
    void (*apply)(StoreMap& save);
};

void dropBackup(StoreMap& save)
{
    std::erase_if(save, [](const auto& entry) { return entry.first.ends_with("_bak"); });
}

// The eleven places in UnreadableElement match the number of bosses, so it is the "x" that fails
// and not the length. ShortList and FirstListShort do the opposite: their elements are fine, but
// too few for the other columns.
const Damage damages[] = {
    {"MissingKey", true, [](StoreMap& save) { save.erase("m_MainState.m_Money"); }},
    {"WrongKind", true, [](StoreMap& save) { save.at("m_MainState.m_Lv") = std::string("seven"); }},
    {"ShortList", true, [](StoreMap& save) { save.at("m_ItemState.m_Count") = std::string("1,1"); }},
    {"FirstListShort", true, [](StoreMap& save) { save.at("m_AquaState.m_Name") = std::string("a,b"); }},
    {"NoSpeed", false, [](StoreMap& save) { save.at("m_MainState.m_MoveSpeed") = 0.0f; }},
    {"UnreadableElement", true, [](StoreMap& save) { save.at("m_BossFishState.m_HP") = std::string("x,,,,,,,,,,"); }},
    {"FlagsGone", true, [](StoreMap& save) { save.erase("m_EventFlag"); }},
    {"CharactersCutShort", true, [](StoreMap& save) { save.at("m_CharaList.m_CheckEvent") = std::string("True"); }},
    {"AllButTheBackupGone", true,
     [](StoreMap& save) {
         // Backup keys begin with "m_" as well, so they have to be excluded explicitly.
         std::erase_if(save, [](const auto& e) { return e.first.starts_with("m_") && !e.first.ends_with("_bak"); });
     }},
    {"UnreadableLastDate", false, [](StoreMap& save) { save.at("m_SystemState.m_LastDate") = std::string("soon"); }},
    {"NoLook", false, [](StoreMap& save) { save.at("m_SystemState.m_BodySkin") = std::string(); }},
    {"NarrowExperience", false, [](StoreMap& save) { save.at("m_MainState.m_Exp") = 0; }},
    {"NoTanksAndNoBackup", false, [](StoreMap& save) { dropBackup(save), save.erase("m_AquaState.m_Name"); }},
    {"NoBossesAndNoBackup", false, [](StoreMap& save) { dropBackup(save), save.erase("m_BossFishState.m_HP"); }},
};

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, EndsInAPlayableGame)
{
    BegunGame game({.coins = 4321, .items = {{"Dia", 7}}, .fish = {{"Fish002"}}}, {.pictures = "recovery"});
    game.quit();
    {
        MySQL store = storeOf(game);
        GetParam().apply(store.data);
        ASSERT_TRUE(store.flush());
    }
    // Taken before the next start, so that a start which writes the unreadable save over the
    // backup is noticed.
    const StoreMap backup = backupOf(game);
    game.comeBack();
    // This checks both directions: damage that can be mended must not bring up the offer.
    ASSERT_EQ(game.sees(restoreButton), GetParam().needsRestore);

    if (GetParam().needsRestore) {
        game.shot("offer");
        takeABreak(game, TimeSpan::fromMinutes(1));
        game.comeBack(); // declined, so it is offered again
        EXPECT_EQ(backupOf(game), backup);
        game.tap(restoreButton);
        reachTitle(game);
        enterGame(game);
        // A restore comes with 150 Dia on top of the 7 that the backup holds.
        EXPECT_EQ(playerData().CheckItemState("Dia"), 7 + 150);
    }
    ASSERT_EQ(gameManager().m_IsInit, GameManager::Ready);
    EXPECT_EQ(playerData().GetMoney(), 4321);
    EXPECT_EQ(playerData().GetAquaAllFishList().size(), 1u);
    // Being Ready is not enough; the player must also be able to walk.
    walkTo(game, player().feet() + Vec2(1, 0));

    // Spending 21 of 4321 coins and starting once more shows that the mended or restored save is
    // written again, and that this start has a backup.
    gameManager().UseMoney(21);
    game.comeBack();
    EXPECT_EQ(gameManager().m_IsInit, GameManager::Ready);
    EXPECT_EQ(playerData().GetMoney(), 4300);
    EXPECT_TRUE(saveData().hasBackup());
}

// Nothing waits for the start-up: while the backup is offered the frame still reads the screen.
TEST(StartUp, TheFramesRunAlsoWhenTheSaveCannotBeRead)
{
    BegunGame game;
    game.quit();
    {
        MySQL store = storeOf(game);
        store.data.erase("m_MainState.m_Money");
        ASSERT_TRUE(store.flush());
    }
    game.comeBack();
    ASSERT_TRUE(game.sees(restoreButton));
    EXPECT_EQ(gameManager().m_IsInit, GameManager::LoadError);
    const TouchController& touch = *gameManager().m_Touch;
    EXPECT_EQ(touch.m_State, TouchController::TouchState::Ready);
    // The touch state moves on only if frames are still being processed, so leaving Ready after a
    // press, and not staying Down after the release, shows that they are.
    game.press({0, 300});
    game.step();
    EXPECT_NE(touch.m_State, TouchController::TouchState::Ready);
    game.release();
    game.step(2);
    EXPECT_NE(touch.m_State, TouchController::TouchState::Down);
}

// The names become part of the test names, so each must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(StartUp, DamagedSave, testing::ValuesIn(damages),
                         [](const auto& info) { return info.param.name; });

} // namespace
