/*
 * Waits for scenes to be ready and clears what lies over them, so that other verbs find a screen
 * they can tap. A scene counts as ready once it is current and its fade has ended.
 */
#include "support/verbs/Shell.h"

#include "engine/scene/Scenes.h"
#include "services/ads/AdManager.h"
#include "shell/loading/FadeManager.h"
#include "support/Robot.h"

namespace {

void waitForScene(Robot& robot, const std::string& name)
{
    robot.waitUntil([&] { return Scenes::get().current() == name && !FadeManager::Instance().isFading(); }, name);
}

} // namespace

void reachTitle(Robot& robot)
{
    waitForScene(robot, "TitleScene");
    robot.wait(0.5f);
    clearAds(robot);
}

void pressStart(Robot& robot)
{
    reachTitle(robot);
    robot.tap("TitleScene.OnStartButton");
    waitForScene(robot, "MainScene");
}

void watchVideo(Robot& robot)
{
    const AdManager& ads = AdManager::Instance();
    // Playback may start late, and the second wait alone would pass before it had begun.
    robot.waitUntil([&] { return ads.IsPlayingVideoAd(); }, "a video to be asked for", 10);
    robot.waitUntil([&] { return !ads.IsPlayingVideoAd(); }, "the video to end", 45);
}

bool clearAds(Robot& robot)
{
    const AdManager& ads = AdManager::Instance();
    if (ads.IsPlayingVideoAd())
        watchVideo(robot);
    else if (ads._is_disp_jishaZengamen())
        robot.tap("JishaZengamen.OnCloseButton");
    else if (ads.isQuizShown())
        robot.tap("InterAdMC/Close");
    else
        return false;
    // Another ad may follow, so it looks again until nothing is left. That result is dropped, as
    // something has been cleared already.
    clearAds(robot);
    return true;
}

void takeABreak(Robot& robot, TimeSpan time)
{
    robot.stayAway(time);
    robot.wait(0.2f);
    clearGreetings(robot);
}

void clearGreetings(Robot& robot)
{
    clearAds(robot);
    if (robot.sees("Pop/Houchi"))
        robot.tap("UIPop.HouchiPop(false)");
}
