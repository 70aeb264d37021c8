/*
 * Loads small panels written as markup into a scene of their own and drags them with the robot's
 * finger, to pin down where a scroll and a zoomable panel start, stop and settle.
 */
#include "engine/assets/Markup.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "support/Robot.h"

#include <gtest/gtest.h>

namespace {

// The widgets must contain a node named Panel, as that is what is waited for and returned.
Node& loadPanel(Robot& robot, const std::string& widgets)
{
    robot.launch();
    Scenes::get().loadNow("Test",
                          Markup::parse("<scene><UIRoot name='UI'>" + widgets + "</UIRoot></scene>", "test.xml"));
    robot.step(2);
    return robot.waitFor("Panel");
}

} // namespace

TEST(Scroll, StartsAfterTenUnitsAndSpringsBackIntoItsRange)
{
    Robot robot({.scene = "kit-gallery"});
    const Node& panel = loadPanel(robot, R"(
        <Image name="View" size="600 1000"><Scroll targetObj="Panel" MAX_Y="200" OUTER_Y="50"/><node name="Panel"/></Image>)");
    robot.press({0, 0});
    // At 10 units nothing moves; at 11 the panel catches up with the whole distance. At 400 it
    // stops at 250, which is MAX_Y plus OUTER_Y, and on release it falls back to 200.
    for (const auto& [finger, expected] : {std::pair(10, 0), {11, 11}, {400, 250}}) {
        robot.moveTo({0, finger});
        robot.step();
        EXPECT_EQ(panel.localPosition().y, expected);
    }
    robot.release();
    robot.wait(1);
    EXPECT_EQ(panel.localPosition().y, 200);
}

TEST(TouchAction, FollowsADragAsFarAsItsZoomAllows)
{
    Robot robot({.scene = "kit-gallery"});
    const Node& panel = loadPanel(robot, R"(
        <TouchAction name="Panel" size="1311 1385"><node name="Pin"/></TouchAction>
        <slider pos="0 -400" value="1" onChange="TouchAction.OnSlideScale"/>)");
    robot.drag({-300, 0}, {0, 0});
    EXPECT_NEAR(panel.position().x, 300, 0.1);
    // A second drag of 300 would reach 600, but the panel stops at 405.
    robot.drag({-300, 0}, {0, 0});
    EXPECT_NEAR(panel.position().x, 405, 0.1);

    robot.drag(Robot::centreOf(robot.waitFor("Handle")), {-300, -400});
    // The pin is scaled against the panel, so its size on screen stays the same at any zoom tried
    // here.
    EXPECT_NEAR(panel.scale().x * panel.child("Pin").scale().x, 1, 0.001);
    EXPECT_EQ(panel.position(), Vec2(0, 96));
}
