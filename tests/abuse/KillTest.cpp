// The game is played in a process of its own, which is killed outright: between two steps, or halfway through a save.
#include "Monkey.h"

#include "game/Hubs.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "support/BegunGame.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int killsPerSave = 8;

int writesToLive = 0;

ssize_t writeOrDie(int file, const void* bytes, size_t count, off_t offset)
{
    if (writesToLive-- == 0)
        raise(SIGKILL);
    return pwrite(file, bytes, count, offset);
}

void dieAfterWrites(int count)
{
    writesToLive = count;
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    for (const char* call : {"pwrite", "pwrite64"})
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(writeOrDie));
}

void startWhole(Robot& robot)
{
    robot.launch();
    enterGame(robot);
    if (gameManager().m_IsInit != GameManager::Ready || (saveData().hasBackup() && !saveData().CheckLoadState()))
        robot.fail("the save is not whole");
}

// One life in four ends during the start-up, which renews the backup.
void playUntilKilled(Robot& robot, uint64_t seed)
{
    Dice dice(seed);
    const int writes = dice.below(40);
    robot.stayAway(TimeSpan::fromMinutes(dice.below(2000)));
    if (dice.oneIn(4))
        dieAfterWrites(writes);
    startWhole(robot);
    Monkey monkey(robot, seed);
    monkey.play(dice.below(600));
    if (dice.oneIn(3))
        return;
    dieAfterWrites(writes);
    monkey.play(dice.below(300));
    robot.quit();
}

// False if it failed before it was killed.
bool liveOnce(Robot::Options options, const std::function<void(Robot&)>& life)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            Robot robot(std::move(options));
            life(robot);
            raise(SIGKILL);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        _exit(1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The graphics driver's threads do not survive a fork. So this process never starts the game, and the suite has the
// kind of name that runs before all others.
TEST(AbuseDeathTest, AKillNeverLeavesHalfASave)
{
    int kills = 0, midSave = 0;
    forEachRound(1, [&](int round) {
        const ScratchFolder scratch;
        Robot::Options first = anySavedGame(round);
        first.dataFolder = scratch / "data";
        const Robot::Options again{.dataFolder = first.dataFolder, .pictures = first.pictures, .seed = first.seed};

        ASSERT_TRUE(liveOnce(first, [](Robot& robot) { startWhole(robot), robot.quit(); }));
        for (int life = 0; life < killsPerSave; ++life, ++kills) {
            const auto seed = uint64_t(round * killsPerSave + life);
            ASSERT_TRUE(liveOnce(again, [&](Robot& robot) { playUntilKilled(robot, seed); })) << "life " << life;
            midSave += std::filesystem::exists(first.dataFolder / "save.db-journal");
        }
        ASSERT_TRUE(liveOnce(again, [&](Robot& robot) {
            startWhole(robot);
            Monkey(robot, first.seed).getBackToWalking();
        }));
    });
    fmt::print("{} kills, {} of which left a save half written\n", kills, midSave);
}

} // namespace
