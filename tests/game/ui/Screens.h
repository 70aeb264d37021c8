// Looking at a screen in both shapes of display.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "support/BegunGame.h"

#include <gmock/gmock.h>

inline const Robot::Options screenPictures{.pictures = "screens"};

// No text may overflow its box. With HOSHINAGI_SHOTS set, it also leaves a picture in each shape.
inline void inspect(Robot& robot, const std::string& name)
{
    robot.wait(0.5f);
    for (const Label* label : Engine::get().sceneRoot().findAll<Label>())
        EXPECT_TRUE(label->fitsBox()) << name << ": " << label->node().path();
    if (!std::getenv("HOSHINAGI_SHOTS"))
        return;
    robot.shot(name);
    robot.resize(450, 1000);
    robot.step(3);
    robot.shot("tall-" + name);
    robot.resize(640, 1120);
    robot.step(3);
}

inline std::string textAt(Robot& robot, const std::string& target)
{
    return robot.waitFor(target, 1).get<Label>().text();
}
