/*
 * Launches the whole game and follows it through its scene changes: the start gate, the cover, the
 * video or quiz between scenes, and the rule for when an interstitial is due. Most tests reach the
 * title first and then change scenes through goTo() or the SceneController. They judge the result
 * by the notices ProbeScene has collected, by lines caught from the log or by the state of the
 * singletons. Options and the beforeStart hook take effect at launch, so they are set before it.
 */
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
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
    // On this tall screen the node sits 80 above its usual 520. The resize below has to take the
    // shift off again, not add to it.
    EXPECT_FLOAT_EQ(privacy.position().y, 520 + 80);
    robot->resize(640, 1120);
    EXPECT_FLOAT_EQ(privacy.position().y, 520);

    EXPECT_TRUE(Audio::get().isPlaying("bgm_event01"));
    Engine::get().pause();
    EXPECT_FALSE(Audio::get().isPlaying("bgm_event01"));
    Engine::get().resume();
    // The music is checked after one step, so it may take up to a frame to come back.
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
    // Pauses and resumes the engine before the title is launched; the title must then come up as
    // usual.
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
    // The robot is told to expect the fault, which is then collected and counted: the failing
    // start must raise exactly one.
    robot->expectFaults(true);
    goTo("Lounge");
    EXPECT_EQ(robot->takeFaults().size(), 1u);
    EXPECT_FALSE(robot->sees("Loading"));
}

TEST_F(SceneFlow, TheStartGateDoesNotStartAnotherSceneAgain)
{
    // The gate opens while Lounge is the current scene. Had it started that scene as well, there
    // would be a second "start" among the notices.
    options.scene = "Empty";
    beforeStart = [] { MainEngine::Instance(); };
    launch();
    goTo("Lounge");
    robot->wait(2);
    EXPECT_THAT(ProbeScene::notices, ElementsAre("start"));
    EXPECT_EQ(Platform::get().preferences().getInt("install"), 1); // the gate did open
}

// It opens at the end of the first half second in which the frames reach a share of the target rate, a share that
// starts at 0.8 and loses 0.05 with each window that falls short. At 60 steps a second, 120 needs seven windows.
TEST_F(SceneFlow, TheStartGateWaitsForWindowsThatKeepUpWithTheTargetRate)
{
    // At 60 steps a second a target of 120 is met by half. The share asked for falls from 0.8
    // through 0.75, 0.7, 0.65, 0.6 and 0.55 to 0.5 in the seventh window, so the gate opens after
    // 3.5 seconds.
    for (const auto& [rate, windows] : {std::pair{-1, 1}, {30, 1}, {120, 7}}) {
        std::optional<float> registered, opened;
        // Both moments are read off the log, so the wording of these two lines matters: if either
        // changes, its time stays empty and the test fails.
        const LogSink before = setLogSink([&](LogLevel, std::string_view line) {
            if (!registered && line == "[SceneTemplate]: _start() @ Title")
                registered = Time::now();
            if (line.starts_with("[SceneController]: 準備完了"))
                opened = Time::now();
        });
        beforeStart = [rate] { SceneController::Instance().targetFrameRate = rate; };
        launchToTitle();
        robot->waitUntil([&] { return SceneController::Instance().checkStartUp == 2; }, "the start tint");
        // The sink refers to locals of this round, so the former one goes back before they are
        // gone.
        setLogSink(before);
        ASSERT_TRUE(registered && opened) << rate;
        EXPECT_NEAR(*opened - *registered, 0.5f * float(windows), 0.05f) << rate;
        robot.reset();
    }
}

TEST_F(SceneFlow, LeavingTheTitleStopsItsTweens)
{
    launchToTitle();
    Node& privacy = robot->waitFor("Privacy");
    // Ten seconds is far longer than the test watches, so the node would still be moving if the
    // tween lived on.
    tween::moveX(privacy, privacy.localPosition().x + 300, 10);
    robot->step();
    SceneController::Instance().toScene("Lounge");
    const float x = privacy.localPosition().x;
    robot->step(5);
    EXPECT_EQ(privacy.localPosition().x, x);
    // Lets the change run to its end before the game is closed.
    waitForChange();
}

TEST_F(SceneFlow, AChangeBetweenOrdinaryScenesPlaysAVideoBehindTheCover)
{
    launchToTitle();
    goTo("Lounge");
    Strings holds; // the fader's, one line a frame: first for the video, then for the scene's start if it lags
    const LogSink before = setLogSink([&](LogLevel, std::string_view line) {
        // Both kinds of hold line end in these characters, so one test on the ending catches them.
        if (line.ends_with("待機中"))
            holds.emplace_back(line);
    });
    SceneController::Instance().toScene("Lounge");
    SceneController::Instance().toScene("TitleScene"); // dropped
    robot->waitFor("Video");
    // By the time the video is up, the old Lounge has been told of its removal; the new one has
    // not started yet.
    EXPECT_THAT(ProbeScene::notices, ElementsAre("start", "remove", "deactive"));
    waitForChange();
    setLogSink(before);
    const auto firstStartHold = std::ranges::find(holds, "[FadeManager]: フェードイン待機中");
    // One line a frame makes more than 30 frames of waiting for the video. If no start hold was
    // logged, the search gives the end and all lines are counted.
    EXPECT_GT(firstStartHold - holds.begin(), 30);
    EXPECT_TRUE(std::all_of(holds.begin(), firstStartHold,
                            [](const std::string& line) { return line == "[FadeManager]: インステ待機中"; }));
    EXPECT_EQ(Scenes::get().current(), "Lounge");
    EXPECT_EQ(ProbeScene::notices.back(), "start");
    EXPECT_EQ(SceneController::Instance().sceneChangeCnt, 0);
}

TEST_F(SceneFlow, WithNoVideoLoadedTheChangeGoesByWayOfTheQuiz)
{
    launchToTitle();
    goTo("Lounge");
    // With no fill, nothing replaces the video that is used up next, so the change finds none
    // loaded.
    AdNetwork::Instance().supply = AdNetwork::Supply::NoFill;
    AdManager::Instance().PlayInterstitial("UseUp");
    watchVideo(*robot);

    SceneController::Instance().toScene("Lounge");
    robot->tap("Quiz/Close");
    // Closing the quiz does not end the change: the game is still in the scene in between and goes
    // on to Lounge from there.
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
    // Two changes or 180 seconds are enough, each without the other: 179.9 seconds with one change
    // is not. With the title or AnalyticsScene on either side, even 9 changes and 600 seconds do
    // not count.
    const Case cases[] = {
        {2, 10, "Lounge", "MainScene", true},        {1, 179.9, "Lounge", "MainScene", false},
        {1, 180, "Lounge", "MainScene", true},       {0, 600, "MainScene", "Lounge", true},
        {9, 600, "TitleScene", "MainScene", false},  {9, 600, "MainScene", "TitleScene", false},
        {9, 600, "AnalyticsScene", "Lounge", false}, {9, 600, "Lounge", "AnalyticsScene", false},
    };
    for (const Case& c : cases) {
        // Starts the time anew, so each case measures its own seconds and not the sum of those
        // before.
        ads.ResetLastInterSec();
        clock.advance(TimeSpan::fromSeconds(c.seconds));
        SceneController::Instance().sceneChangeCnt = c.changes;
        EXPECT_EQ(main.callSceneChange(c.before, c.next), c.due)
            << c.before << " to " << c.next << " after " << c.changes << " changes and " << c.seconds << " s";
        // The scene left behind is remembered whether or not an interstitial was due.
        EXPECT_EQ(main.LastSceneName(), c.before);
    }

    // Asked for outside a change, one is due once a second has gone by since the last.
    ads.ResetLastInterSec();
    // Exactly one second is not yet enough; the extra tenth takes it past the limit.
    clock.advance(TimeSpan::fromSeconds(1));
    EXPECT_FALSE(main.callInterNow());
    clock.advance(TimeSpan::fromSeconds(0.1));
    EXPECT_TRUE(main.callInterNow());
}

} // namespace
