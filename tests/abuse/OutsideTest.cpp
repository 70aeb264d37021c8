// The server answers every request wrongly, one way at a time, while the title and the first minutes are played as
// in a window: no step waits for it or takes long over its answer, nothing faults, and nothing but http is opened.
#include "Monkey.h"

#include "engine/scene/Scenes.h"
#include "game/ui/UIManager.h"
#include "platform/LinkOpener.h"
#include "platform/net/HttpRequest.h"
#include "server/BadServer.h"
#include "server/GameServer.h"
#include "services/ads/AdManager.h"
#include "shell/loading/FadeManager.h"
#include "support/verbs/Shell.h"

#include <gtest/gtest.h>

namespace {

// A step has 16 ms. Scene loads take longer and are left out; the rest may be slowed by a busy machine, or a checked
// build, but not by as much as a page or an answer that costs the step its work.
#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if __has_feature(address_sanitizer)
constexpr double slowest = 0.6;
#else
constexpr double slowest = 0.15;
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

INSTANTIATE_TEST_SUITE_P(Outside, BadAnswer, testing::ValuesIn(BadServer::allAnswers), [](const auto& answer) {
    return text::replace(std::string(BadServer::nameOf(answer.param)), "-", "");
});

} // namespace
