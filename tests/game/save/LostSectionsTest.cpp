// A section that neither copy of the save holds whole: a restore could not mend it, so the game goes on without one.
#include "base/Log.h"
#include "data/player/PlayerData.h"
#include "data/store/MySQL.h"
#include "data/store/MySqlLiteManager.h"
#include "game/Hubs.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "support/BegunGame.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

namespace {

constexpr auto restoreButton = "UIManager.OnStartRecovery";

MySQL storeOf(const Robot& robot)
{
    return MySQL(robot.dataFolder() / MySqlLiteManager::FileName, "etc_data_game_vosk");
}

// The events that the crash reports would carry, from the log.
class SentEvents {
public:
    SentEvents()
        : m_before(setLogSink([this](LogLevel, std::string_view line) {
            constexpr std::string_view mark = "[Firebase]: LogEvent() @ イベントを送信。EventName: ";
            if (line.starts_with(mark))
                m_events.emplace_back(line.substr(mark.size()));
        }))
    {
    }
    ~SentEvents() { setLogSink(m_before); }
    Strings take() { return std::exchange(m_events, {}); }

private:
    Strings m_events;
    LogSink m_before;
};

TEST(LostFromBothCopies, TheGameGoesOnWithWhatEitherCopyHolds)
{
    BegunGame game({.coins = 4321, .fish = {{"Fish002"}}}, {.pictures = "recovery"});
    game.quit();
    {
        MySQL store = storeOf(game);
        store.data.erase("m_FishState.m_ID");
        store.data.erase("m_FishState.m_ID_bak");
        store.data.at("m_MainState.m_Money") = std::string("lost"); // only the backup holds the purse
        ASSERT_TRUE(store.flush());
    }
    SentEvents sent;
    game.comeBack();
    EXPECT_FALSE(game.sees(restoreButton));
    ASSERT_EQ(gameManager().m_IsInit, GameManager::Ready);
    EXPECT_EQ(playerData().GetMoney(), 4321);
    EXPECT_TRUE(playerData().m_FishState.empty());
    EXPECT_EQ(playerData().GetAquaAllFishList().size(), 1u);
    EXPECT_EQ(playerData().CheckItemState("Dia"), -1); // no restore, so no apology either
    game.wait(10);
    EXPECT_THAT(sent.take(), testing::IsSupersetOf({"LoadCheck-Main", "LoadCheck-Fish"}));

    // The start-up has made both copies whole again, so neither a kill nor a restore brings the loss back.
    game.kill();
    game.comeBack();
    EXPECT_FALSE(game.sees(restoreButton));
    ASSERT_EQ(gameManager().m_IsInit, GameManager::Ready);
    EXPECT_EQ(playerData().GetMoney(), 4321);
    EXPECT_THAT(sent.take(), testing::Not(testing::Contains(testing::StartsWith("LoadCheck-"))));
    saveData().LoadAllStateBackUp();
    game.kill();
    game.comeBack();
    EXPECT_FALSE(game.sees(restoreButton));
    EXPECT_EQ(gameManager().m_IsInit, GameManager::Ready);
}

// Where the backup does hold every section whole, restoring it is still the way back.
TEST(LostFromBothCopies, NotSoWhereTheBackupLoadsWhole)
{
    BegunGame game({.coins = 4321, .fish = {{"Fish002"}}}, {.pictures = "recovery"});
    game.quit();
    {
        MySQL store = storeOf(game);
        store.data.erase("m_FishState.m_ID");
        ASSERT_TRUE(store.flush());
    }
    game.comeBack();
    EXPECT_TRUE(game.sees(restoreButton));
    EXPECT_EQ(gameManager().m_IsInit, GameManager::LoadError);
}

// A save is a file anyone can edit: a value far longer than any the game writes is damaged, and the backup mends it.
TEST(LostFromBothCopies, NorWhereAValueIsLongerThanAnyTheGameWrites)
{
    BegunGame game({.coins = 4321}, {.pictures = "recovery"});
    game.quit();
    {
        SQLite::Database file((game.dataFolder() / MySqlLiteManager::FileName).string(), SQLite::OPEN_READWRITE);
        file.exec("UPDATE etc_data_game_vosk SET value = value || ',' || printf('%.*c', 20000000, 'x') "
                  "WHERE key = 'm_EventFlag'");
    }
    game.comeBack();
    EXPECT_TRUE(game.sees(restoreButton));
    EXPECT_EQ(gameManager().m_IsInit, GameManager::LoadError);
}

} // namespace
