// Saves that the disk has let down.
#include "Monkey.h"

#include "data/player/PlayerData.h"
#include "data/store/MySqlLiteManager.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"
#include "support/FullTanks.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Tanks.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

struct Row {
    std::string key, value;
};

// The longer a row, the likelier: most rows are one character's place in a conversation, and all alike.
Row pickRow(SQLite::Database& save, Dice& dice)
{
    // A row is entered several times to weight the pick, and the fixed order lets a seed pick the
    // same row again.
    std::vector<Row> rows;
    SQLite::Statement query(save, "SELECT key, value FROM etc_data_game_vosk ORDER BY key");
    while (query.executeStep()) {
        const Row row{query.getColumn(0).getString(), query.getColumn(1).getString()};
        const bool isMinor = text::contains(row.key, "m_Value[0]") || row.key.ends_with("_bak");
        // Under 16 bytes counts once, 100 bytes 4 times (100 / 16 is 6, 3 bits wide) and 1600
        // bytes 8 times. A minor row gets in with a chance of one in 30.
        if (!isMinor || dice.oneIn(30))
            rows.insert(rows.end(), std::bit_width(row.value.size() / 16) + 1, row);
    }
    return dice.pick(rows);
}

std::string scrambled(std::string value, Dice& dice)
{
    for (int changes = 1 + dice.below(4); changes > 0 && !value.empty(); --changes) {
        char& victim = value[size_t(dice.below(value.size()))];
        // Half the changes put in any byte but zero, the rest a character found in numbers and
        // lists, so the value may still parse.
        victim = dice.oneIn(2) ? char(1 + dice.below(255)) : dice.pick(std::string_view("0123456789-,\t"));
    }
    return value;
}

// Says what it did.
std::string damageOneRow(const Robot& robot, Dice& dice)
{
    // Without the create flag a missing file throws here, and no empty save is made.
    SQLite::Database save((robot.dataFolder() / MySqlLiteManager::FileName).string(), SQLite::OPEN_READWRITE);
    const Row row = pickRow(save, dice);
    const auto change = [&](const char* sql, const auto&... values) {
        SQLite::Statement statement(save, sql);
        int index = 0;
        (statement.bind(++index, values), ...);
        statement.exec();
    };
    const int kind = dice.below(3);
    if (kind == 0) {
        change("DELETE FROM etc_data_game_vosk WHERE key = ?", row.key);
        return row.key + " removed";
    }
    // The cut may keep anything from nothing to the whole value.
    const std::string value =
        kind == 1 ? row.value.substr(0, size_t(dice.below(row.value.size() + 1))) : scrambled(row.value, dice);
    change("UPDATE etc_data_game_vosk SET value = ? WHERE key = ?", value, row.key);
    return fmt::format("{} {} {}", row.key, kind == 1 ? "cut to" : "scrambled to", value.substr(0, 200));
}

// True if it had to. Faults are how some damage comes to light, so they count only if no restore is offered.
bool startRestoringIfOffered(Robot& robot)
{
    robot.expectFaults(true);
    robot.launch();
    enterGame(robot);
    const bool offered = gameManager().m_IsInit == GameManager::LoadError;
    if (offered) {
        robot.takeFaults();
        robot.tap("UIManager.OnStartRecovery");
        reachTitle(robot);
        enterGame(robot);
    }
    robot.expectFaults(false);
    robot.step();
    if (gameManager().m_IsInit != GameManager::Ready)
        robot.fail("the restored game does not start");
    return offered;
}

void lookAtEveryTank(Robot& robot)
{
    if (!robot.canTap("UIManager.OnChangeScreenAqua"))
        return;
    // Ends at the first locked tank, the end of the list or GetMaxAqua(), whichever comes first.
    for (int tank = 0; tank < int(playerData().m_AquaState.size()) && playerData().m_AquaState[tank]->m_Unlock;
         ++tank) {
        if (tank >= playerData().GetMaxAqua())
            break;
        showTank(robot, tank);
        robot.wait(0.2f);
    }
}

TEST(Abuse, ADamagedSavePlaysOrIsRestored)
{
    int saves = 0, restores = 0;
    forEachRound(8, [&](int round) {
        Dice dice{uint64_t(round)};
        // Round 5 asks for save 2, and round 4 for save 0.
        Robot robot(anySavedGame(round % 2 ? round / 2 : 0)); // every other one has full tanks
        robot.launch();
        enterGame(robot);
        // The game has to be shut before its database is opened and changed from outside.
        robot.quit();
        const std::string damage = damageOneRow(robot, dice);
        try {
            ++saves;
            restores += startRestoringIfOffered(robot);
            lookAtEveryTank(robot);
            Monkey monkey(robot, uint64_t(round));
            monkey.play(600);
            monkey.getBackToWalking();
        } catch (const RobotFailure& failure) {
            FAIL() << damage << "\n" << failure.what();
        }
    });
    fmt::print("{} saves, {} of which were restored\n", saves, restores);
}

// While it lasts, no file can be written beyond that many bytes.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write fails with an error instead.
    explicit FullDisk(rlim_t room) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        // Only the soft limit drops. The hard one stays, so the destructor may raise it again
        // without privileges.
        const rlimit limit{room, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk()
    {
        // The limit goes first, so that no write can raise the signal once its old handler is
        // back.
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_usual{};
    void (*m_handler)(int);
};

// With no room at all the journal cannot be begun; with some, the save fails on the way.
TEST(Abuse, AFullDiskLosesNothingAlreadySaved)
{
    forEachRound(3, [](int round) {
        BegunGame game(fullTanks());
        game.comeBack();
        const int coins = playerData().GetMoney();
        const Strings fish = playerData().GetAquaAllFishList();
        const auto spendWithNoRoom = [&] {
            // Rounds 0, 1 and 2 leave 0, 6000 and 12000 bytes for each file; round 10 would be
            // back at 0.
            const FullDisk disk(rlim_t(round) * 6000 % 60'000);
            gameManager().UseMoney(1);
            takeABreak(game, TimeSpan::fromMinutes(90));
        };

        spendWithNoRoom();
        // Killed now that there is room again, so the game cannot make up for the failed save
        // before it is loaded.
        game.kill();
        game.comeBack();
        ASSERT_EQ(gameManager().m_IsInit, GameManager::Ready);
        const int kept = playerData().GetMoney();
        // From 500 coins, round 0 must find 500, as nothing could be written; with some room the
        // save may have got through, so 499 is right as well.
        EXPECT_TRUE(kept == coins || (kept == coins - 1 && round > 0)) << kept;
        EXPECT_EQ(playerData().GetAquaAllFishList(), fish);

        // Once there is room again, the next save makes up for the one that failed.
        spendWithNoRoom();
        game.comeBack();
        // Counted from kept, because the first coin spent may or may not have been saved.
        EXPECT_EQ(playerData().GetMoney(), kept - 1);
    });
}

} // namespace
