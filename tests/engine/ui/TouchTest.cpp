/*
 * Plays a finger and a mouse wheel against small interfaces and checks which widgets answer.
 * loadUI builds the widgets under one root and makes each button add its name to clicks, so that
 * string tells what was clicked and in which order. Presses, moves and releases are handled when
 * the engine steps, which is why drag and tap step between them.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

class TouchTest : public EngineTest {
protected:
    void loadUI(const std::string& widgets, const std::string& world = "")
    {
        load("<UIRoot name='UI'>" + widgets + "</UIRoot>" + world);
        // The search starts at the scene's root, so buttons in the world markup are heard too, but
        // a button made after this would not be.
        for (Button* button : engine.sceneRoot().findAll<Button>())
            button->onClick.listen(*button, [this, button] { clicks += button->name(); });
        step();
    }
    static Vec2 onScreen(Vec2 stagePoint) { return Screen::get().fromStage(stagePoint); }
    void drag(Vec2 from, Vec2 to, int steps = 5)
    {
        input.press(onScreen(from));
        step();
        // With 5 steps from y = 0 to -100 the finger moves 20 at a time. With none, as in a tap,
        // the loop and its division are skipped.
        for (int i = 1; i <= steps; ++i) {
            input.move(onScreen(glm::mix(from, to, float(i) / float(steps))));
            step();
        }
        input.release(onScreen(to));
        step();
    }
    void tap(Vec2 point) { drag(point, point, 0); }

    Input& input = Input::get();
    std::string clicks;
};

TEST_F(TouchTest, APressAndReleaseInOneFrameReportBoth)
{
    loadUI("<button name='A'/>");
    for (int i = 0; i < 2; ++i) {
        input.press(onScreen({0, 0}));
        input.release(onScreen({0, 0}));
    }
    // Both pairs were sent in one frame, yet each step hands out one event: press, release, press,
    // release. Were they merged, a quick tap would be lost.
    for (int i = 0; i < 4; ++i) {
        step();
        EXPECT_EQ(input.wasPressed(), i % 2 == 0);
        EXPECT_EQ(input.wasReleased(), i % 2 == 1);
    }
    EXPECT_EQ(clicks, "AA");
}

TEST_F(TouchTest, OnlyAnUncoveredUsableButtonThatKeepsTheFingerIsClicked)
{
    loadUI(R"(<button name="A"/><button name="B" pos="0 200" interactable="false"/>
        <Image name="Glass" pos="100 0" size="100 100" alpha="0"/>
        <OpacityGroup name="Off" pos="0 400" interactable="false"><button name="C"/></OpacityGroup>)",
           R"(<Camera name="Camera" pos="10 0"/><button name="W" pos="10 -3" scale="0.01"/>)");
    // Topmost first. Glass is fully transparent and still catches the finger, so the tap here does
    // not reach A.
    EXPECT_THAT(Input::hitTest(onScreen({100, 0})), testing::ElementsAre(&at("UI/Glass"), &at("UI/A")));
    tap({100, 0});
    tap({0, 200});
    tap({0, 400});
    drag({0, 0}, {0, -100});
    input.press(onScreen({0, 0}));
    input.cancel();
    step(3);
    EXPECT_EQ(clicks, "");
    drag({0, 0}, {-50, 0});
    // W lies 3 units below the camera's centre and is met 300 stage points down, so a world unit
    // is 100 of them.
    tap({0, -300});
    EXPECT_EQ(clicks, "AW");
}

TEST_F(TouchTest, AListScrollsInsteadOfClickingAndAToggleInARowTakesItsOwnTap)
{
    loadUI(R"(<scroll-list size="560 300" spacing="0" padding="0"><repeat var="i" from="0" to="9">
        <list-row name="${i}" size="540 100"><toggle pos="200 0"/></list-row></repeat></scroll-list>)");
    ScrollView& list = at("UI/List").get<ScrollView>();
    tap({200, 100});
    EXPECT_TRUE(at("UI/List/Content/0/Toggle").get<Toggle>().isOn());
    tap({0, -200}); // a row lies there, outside the mask
    drag({0, -100}, {0, 0});
    EXPECT_EQ(clicks, "");

    const float released = list.offset();
    run(4);
    EXPECT_GT(list.offset(), released + 100);
    EXPECT_FALSE(list.isMoving());

    input.turnWheel(onScreen({0, 0}), -50);
    run(1);
    EXPECT_NEAR(list.normalizedPosition(), 0, 1e-4);
    tap({0, -100});
    EXPECT_EQ(clicks, "9");

    list.setNormalizedPosition(1);
    drag({0, 100}, {0, -100});
    EXPECT_LT(list.offset(), 0);
    run(1);
    EXPECT_NEAR(list.offset(), 0, 1e-3);
}

TEST_F(TouchTest, OnlyAFingerCallsTheHandlersOfSlidersAndTabs)
{
    loadUI(R"(<slider size="400 30"/><tab name="A" pos="0 200" on="true"/><tab name="B" pos="0 300"/>)");
    Slider& slider = at("UI/Slider").get<Slider>();
    Toggle &first = at("UI/A").get<Toggle>(), &second = at("UI/B").get<Toggle>();
    int changes = 0;
    slider.onChange.listen(slider, [&] { ++changes; });
    second.onChange.listen(second, [&] { ++changes; });

    slider.setValue(7);
    second.setOn(false);
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(changes, 0);

    tap({-100, 0});
    // The track runs from -200 to 200, so -100 is a quarter of the way along: 100 / 400.
    EXPECT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(at("UI/Slider/Handle").position(), Vec2(-100, 0));
    tap({0, 300});
    tap({0, 300});
    EXPECT_TRUE(second.isOn() && !first.isOn());
    // One change from the slider and one from the tab: the second tap finds the tab already on and
    // calls nothing.
    EXPECT_EQ(changes, 2);

    drag({0, 0}, {-300, 90});
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(TouchTest, AGridSkipsHiddenChildrenAndGrowsDownwards)
{
    loadUI(R"(<scroll-grid size="340 200" cell="100 50">
        <node name="A"/><node name="Hidden" shown="false"/><node name="B"/><node name="C"/><node name="D"/></scroll-grid>)");
    // B is in the middle column because Hidden takes no cell. D begins the second row, 60 lower: a
    // cell of 50 and a gap of 10.
    EXPECT_EQ(at("UI/List/Content/B").position(), Vec2(0, 65));
    EXPECT_EQ(at("UI/List/Content/D").position(), Vec2(-110, 5));
    EXPECT_EQ(at("UI/List/Content").size().y, 130);
}
