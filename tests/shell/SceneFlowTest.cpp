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

} // namespace
