#include "base/Clock.h"
#include "engine/audio/Audio.h"
#include "platform/ads/AdNetwork.h"
#include "services/ads/AdManager.h"
#include "shell/MainEngine.h"
#include "support/ShellTest.h"

using testing::ElementsAre;

namespace {

using SceneFlow = ShellTest;

TEST_F(SceneFlow, TheTitleShiftsOnceOnATallScreenAndItsMusicPausesInTheBackground)
{
    options.screen = {1080, 2400};
    launchToTitle();
    const Node& privacy = robot->waitFor("Privacy");
    EXPECT_FLOAT_EQ(privacy.position().y, 520 + 80);
    robot->resize(640, 1120);
    EXPECT_FLOAT_EQ(privacy.position().y, 520);

    EXPECT_TRUE(Audio::get().isPlaying("bgm_event01"));
    Engine::get().pause();
    EXPECT_FALSE(Audio::get().isPlaying("bgm_event01"));
    Engine::get().resume();
    robot->step();
    EXPECT_TRUE(Audio::get().isPlaying("bgm_event01"));
}

TEST_F(SceneFlow, ClosingTheGameSendsTheBackgroundNoticeFirst)
{
    launchToTitle();
    goTo("Lounge");
    robot->quit();
    EXPECT_THAT(ProbeScene::notices, ElementsAre("start", "deactive"));
}

TEST_F(SceneFlow, APauseBeforeTheFirstFrameIsIgnored)
{
    beforeStart = [] {
        MainEngine::Instance();
        Engine::get().pause();
        Engine::get().resume();
    };
    launchToTitle();
    EXPECT_TRUE(robot->canTap("TitleScene.OnStartButton"));
}

TEST_F(SceneFlow, TheCoverLiftsWhenASceneFailsToStart)
{
    launchToTitle();
    ProbeScene::failsToStart = true;
    robot->expectFaults(true);
    goTo("Lounge");
    EXPECT_EQ(robot->takeFaults().size(), 1u);
    EXPECT_FALSE(robot->sees("Loading"));
}

TEST_F(SceneFlow, TheStartGateDoesNotStartAnotherSceneAgain)
{
    options.scene = "Empty";
    beforeStart = [] { MainEngine::Instance(); };
    launch();
    goTo("Lounge");
    robot->wait(2);
    EXPECT_THAT(ProbeScene::notices, ElementsAre("start"));
    EXPECT_EQ(Platform::get().preferences().getInt("install"), 1); // the gate did open
}

TEST_F(SceneFlow, AChangeBetweenOrdinaryScenesPlaysAVideoBehindTheCover)
{
    launchToTitle();
    goTo("Lounge");
    SceneController::Instance().toScene("Lounge");
    SceneController::Instance().toScene("TitleScene"); // dropped
    robot->waitFor("Video");
    EXPECT_THAT(ProbeScene::notices, ElementsAre("start", "remove", "deactive"));
    waitForChange();
    EXPECT_EQ(Scenes::get().current(), "Lounge");
    EXPECT_EQ(ProbeScene::notices.back(), "start");
    EXPECT_EQ(SceneController::Instance().sceneChangeCnt, 0);
}

TEST_F(SceneFlow, WithNoVideoLoadedTheChangeGoesByWayOfTheQuiz)
{
    launchToTitle();
    goTo("Lounge");
    AdNetwork::Instance().supply = AdNetwork::Supply::NoFill;
    AdManager::Instance().PlayInterstitial("UseUp");
    watchVideo(*robot);

    SceneController::Instance().toScene("Lounge");
    robot->tap("Quiz/Close");
    EXPECT_EQ(Scenes::get().current(), "InterstitialScene");
    waitForChange();
    EXPECT_EQ(Scenes::get().current(), "Lounge");
}

TEST_F(SceneFlow, AnInterstitialIsDueAfterTwoChangesOrThreeMinutesButNeverToOrFromTheTitle)
{
    launchToTitle();
    static ManualClock clock; // outlives the robot, which reads the time as it closes the game
    clock.set(DateTime::now());
    Clock::install(&clock);
    MainEngine& main = MainEngine::Instance();
    AdManager& ads = AdManager::Instance();

    struct Case {
        int changes;
        double seconds;
        const char *before, *next;
        bool due;
    };
    const Case cases[] = {
        {2, 10, "Lounge", "MainScene", true},        {1, 179.9, "Lounge", "MainScene", false},
        {1, 180, "Lounge", "MainScene", true},       {0, 600, "MainScene", "Lounge", true},
        {9, 600, "TitleScene", "MainScene", false},  {9, 600, "MainScene", "TitleScene", false},
        {9, 600, "AnalyticsScene", "Lounge", false}, {9, 600, "Lounge", "AnalyticsScene", false},
    };
    for (const Case& c : cases) {
        ads.ResetLastInterSec();
        clock.advance(TimeSpan::fromSeconds(c.seconds));
        SceneController::Instance().sceneChangeCnt = c.changes;
        EXPECT_EQ(main.callSceneChange(c.before, c.next), c.due)
            << c.before << " to " << c.next << " after " << c.changes << " changes and " << c.seconds << " s";
    }

    // Asked for outside a change, one is due once a second has gone by since the last.
    ads.ResetLastInterSec();
    clock.advance(TimeSpan::fromSeconds(1));
    EXPECT_FALSE(main.callInterNow());
    clock.advance(TimeSpan::fromSeconds(0.1));
    EXPECT_TRUE(main.callInterNow());
}

} // namespace
