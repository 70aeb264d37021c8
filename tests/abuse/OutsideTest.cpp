// The server answers every request wrongly, one way at a time, while the title and the first minutes are played as
// in a window: no step waits for it or takes long over its answer, nothing faults, and nothing but http is opened.
#include "Monkey.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/ui/UIManager.h"
#include "platform/LinkOpener.h"
#include "platform/net/HttpRequest.h"
#include "server/BadServer.h"
#include "server/GameServer.h"
#include "services/ads/AdManager.h"
#include "shell/loading/FadeManager.h"
#include "support/verbs/Shell.h"

#include <csignal>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

namespace {

// A step has 16 ms. Scene loads take longer and are left out; the rest may be slowed by a busy machine, or a checked
// build, but not by as much as a page or an answer that costs the step its work.
#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if __has_feature(address_sanitizer)
constexpr double slowest = 0.6, slowestEnd = 8;
#else
constexpr double slowest = 0.15, slowestEnd = 4;
#endif

using Stopwatch = std::chrono::steady_clock;

// Times every step that does not change the scene.
struct StepTimer {
    explicit StepTimer(Robot& robot)
    {
        robot.afterStep = [this] {
            const Stopwatch::time_point now = Stopwatch::now();
            const std::string scene = Scenes::get().current();
            if (measuring && scene == m_scene && !FadeManager::Instance().isFading())
                longest = std::max(longest, std::chrono::duration<double>(now - m_last).count());
            m_scene = scene;
            m_last = now;
        };
    }

    bool measuring = true;
    double longest = 0;

private:
    Stopwatch::time_point m_last = Stopwatch::now();
    std::string m_scene;
};

void playTheStart(Robot& robot, StepTimer& timer)
{
    robot.launch();
    robot.waitUntil([] { return Scenes::get().current() == "TitleScene"; }, "the title");
    robot.wait(6); // the promotion's patience, and more
    pressStart(robot);
    Monkey monkey(robot, 1);
    monkey.play(600);
    monkey.getBackToWalking();
    UIManager::m_Instance->OnSelfAds(); // the wall, as its button opens it
    robot.wait(6);
    robot.tap("JishaWall.OnCloseButton");
    monkey.play(600);
    timer.measuring = false;
}

class BadAnswer : public testing::TestWithParam<BadServer::Answer> {};

TEST_P(BadAnswer, NeitherStallsAStepNorFaultsNorLeavesHttp)
{
    BadServer server(GetParam());
    Robot::Options options;
    options.settings.domain = fmt::format("{}:{}", GameServer::loopback, server.start(GameServer::loopback, 0));
    options.realTimeNetwork = true;
    Robot robot(options);
    StepTimer timer(robot);
    playTheStart(robot, timer);

    EXPECT_LT(timer.longest, slowest);
    EXPECT_FALSE(server.takeRequests().empty());
    for (const std::string& scheme : HttpRequest::schemesUsed())
        EXPECT_TRUE(scheme == "http" || scheme == "https") << scheme;
    for (const std::string& opened : LinkOpener::get().opened())
        EXPECT_TRUE(opened.starts_with("http://") || opened.starts_with("https://")) << opened;
}

// The game itself, in a window of its own: closing it by a signal ends it soon, whatever its server is doing.
TEST(Outside, TheGameEndsSoonAfterATerminateSignal)
{
    struct Run {
        explicit Run(BadServer::Answer answer) : server(answer) {}
        BadServer server;
        ScratchFolder folder;
        pid_t game = 0;
    };
    const BadServer::Answer answers[] = {BadServer::Answer::Deep, BadServer::Answer::Trickle, BadServer::Answer::Huge};
    std::vector<std::unique_ptr<Run>> runs;
    for (const BadServer::Answer answer : answers) {
        auto& run = *runs.emplace_back(std::make_unique<Run>(answer));
        const int port = run.server.start(GameServer::loopback, 0);
        const std::string settings =
            run.folder.write("settings", fmt::format("domain = {}:{}\n", GameServer::loopback, port));
        std::string program = (Assets::programFolder() / "hoshinagi").string(), data = (run.folder / "data").string();
        std::string settingsOption = "--settings", dataOption = "--data-dir", windowOption = "--window=640x1120";
        char* arguments[] = {program.data(),
                             settingsOption.data(),
                             const_cast<char*>(settings.c_str()),
                             dataOption.data(),
                             data.data(),
                             windowOption.data(),
                             nullptr};
        setenv("SDL_AUDIODRIVER", "dummy", false);
        setenv("SDL_VIDEODRIVER", "offscreen", false);   // a window without a display
        setenv("ASAN_OPTIONS", "detect_leaks=0", false); // a checked build: this is about the time, not the leaks
        ASSERT_EQ(posix_spawn(&run.game, program.c_str(), nullptr, nullptr, arguments, environ), 0);
    }
    // Once the title has asked for its promotion, the game is in its stride.
    const Stopwatch::time_point limit = Stopwatch::now() + std::chrono::seconds(60);
    for (auto& run : runs) {
        std::vector<std::string> seen;
        while (!std::ranges::any_of(seen, [](const std::string& line) { return text::contains(line, "/app_cm/"); })
               && Stopwatch::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ranges::move(run->server.takeRequests(), std::back_inserter(seen));
        }
        EXPECT_LT(Stopwatch::now(), limit) << "the title never asked for its promotion";
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (auto& run : runs)
        kill(run->game, SIGTERM);
    const Stopwatch::time_point signalled = Stopwatch::now();
    for (auto& run : runs) {
        int status = 0;
        while (waitpid(run->game, &status, WNOHANG) == 0 && Stopwatch::now() < signalled + std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const double seconds = std::chrono::duration<double>(Stopwatch::now() - signalled).count();
        if (waitpid(run->game, &status, WNOHANG) == 0) {
            kill(run->game, SIGKILL);
            waitpid(run->game, &status, 0);
        }
        EXPECT_LT(seconds, slowestEnd);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

INSTANTIATE_TEST_SUITE_P(Outside, BadAnswer, testing::ValuesIn(BadServer::allAnswers), [](const auto& answer) {
    return text::replace(std::string(BadServer::nameOf(answer.param)), "-", "");
});

} // namespace
