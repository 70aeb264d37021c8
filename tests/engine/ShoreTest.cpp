// The engine's parts together, in a small scene played by the robot.
#include "engine/assets/Assets.h"
#include "engine/physics/Body.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"
#include "support/Robot.h"

#include <gmock/gmock.h>

namespace {

// Walks the way that the finger lies from the middle of the screen, and opens a popup on entering a trigger.
struct Walker : Component {
    Ref<Node> popup;
    int chosen = 0;

    void declare(Fields& fields) override
    {
        FIELD(popup);
        HANDLER(choose);
    }
    void onCreated() override
    {
        node().get<Body>().entered.subscribe(*this, [this](Node&) {
            popup->show();
            popup->setScale(0);
            tween::scale(popup, 1, 0.4f).ease(Ease::OutBack);
        });
    }
    void onUpdate() override
    {
        const bool steering = Input::get().isHeld() && !popup->isShown();
        node().get<Body>().setVelocity(steering ? normalized(Screen::get().toStage(Input::get().position())) * 3.0f
                                                : Vec2(0));
    }
    void choose(int row) { chosen = row; }
};

TEST(Shore, AWalkerSlidesAlongTheWaterToATriggerAndPicksFromItsList)
{
    const auto prepare = [] {
        Assets::get().overlay(Assets::programFolder() / "fixtures/shore");
        Engine::system<Registry>().add<Walker>();
    };
    Robot robot({.pictures = "engine", .beforeStart = prepare, .scene = "Shore"});
    robot.launch();
    const Node& walker = robot.waitFor("Walker");

    robot.press({0, -200});
    robot.wait(2);
    EXPECT_GT(walker.position().y, -2.8f); // unstopped, it would be at -3
    robot.moveTo({200, -60});
    robot.waitFor("Popup", 4);
    robot.release();

    robot.wait(0.5f);
    EXPECT_THROW(robot.tap("Row12", 0), RobotFailure); // out of sight
    robot.scrollTo(robot.waitFor("Row12"));
    EXPECT_EQ(walker.get<Walker>().chosen, 0); // a drag is no click
    robot.tap("Row12");
    EXPECT_EQ(walker.get<Walker>().chosen, 12);
    robot.shot("shore");
}

} // namespace
