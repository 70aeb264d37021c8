// A fixture with the real start-up and title, and a small scene "Lounge" to change to in place of the game.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "shell/SceneController.h"
#include "shell/loading/FadeManager.h"
#include "support/Robot.h"
#include "support/verbs/Shell.h"

#include <gmock/gmock.h>

// Notes its own life cycle in a static list, so that a test can read the notices without holding
// the scene, even after it is gone.
struct ProbeScene : SceneTemplate {
    static inline Strings notices;
    static inline bool failsToStart = false;

    void _start() override
    {
        SceneTemplate::_start();
        notices.emplace_back("start");
        // The failure comes after the "start" notice, so a failed start still leaves that notice
        // in the list.
        if (failsToStart)
            fail("no start");
    }
    void _remove() override { notices.emplace_back("remove"); }
    void _active() override { notices.emplace_back("active"); }
    void _deactive() override { notices.emplace_back("deactive"); }
};

class ShellTest : public testing::Test {
protected:
    ShellTest()
    {
        // Statics outlive the fixture, so what one test left would otherwise show up in the next.
        ProbeScene::notices.clear();
        ProbeScene::failsToStart = false;
        options.pictures = "shell";
        // Runs the test's own beforeStart last, when the fixture files and the probe scene are in
        // place. The member is looked up at the call, so a test may assign it after construction.
        options.beforeStart = [this] {
            Assets::get().overlay(Assets::programFolder() / "fixtures/shell");
            Engine::system<Registry>().add<ProbeScene>();
            beforeStart();
        };
    }

    void launch()
    {
        // The robot is built from the options here, so a test changes them before it launches.
        robot = std::make_unique<Robot>(options);
        robot->launch();
    }
    void launchToTitle()
    {
        launch();
        reachTitle(*robot);
    }
    void waitForChange()
    {
        // Both must have ended: a scene can be in place while the fade still runs.
        robot->waitUntil(
            [] { return !SceneController::Instance().IsSceneChanging() && !FadeManager::Instance().isFading(); },
            "the change");
    }
    void goTo(const std::string& scene)
    {
        SceneController::Instance().toScene(scene);
        waitForChange();
    }

    Robot::Options options;
    std::function<void()> beforeStart = [] {};
    // Declared last and so destroyed first, while the options and the hook that captures this
    // fixture still exist.
    std::unique_ptr<Robot> robot;
};
