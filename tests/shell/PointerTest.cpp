/*
 * Plays touches on small scenes written as markup and checks what the click manager, the scrolling
 * list and the buttons make of them. listen() registers a listener for each event type on a
 * widget, and touch() moves a finger along a path, one step per point, and returns the lines those
 * listeners wrote to the shared list. Points are in stage coordinates and are turned into screen
 * coordinates before they reach the input. Registration has to come before the touch that is to be
 * heard.
 */
#include "base/Text.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "shell/list/MyInfiniteScroll.h"
#include "shell/pointer/MyClickManager.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the index the list last gave it, which shows a test the entry a recycled row now stands
// for.
struct Row : Component, INode {
    int entry = 0;
    void OnUpdateData(int index, int) override { entry = index; }
};

struct Pointer : EngineTest {
    Strings heard;

    // The markup below names both types as tags, so they are registered before a test loads it.
    Pointer() { registry().add<MyInfiniteScroll, Row>(); }

    void listen(const std::string& name)
    {
        // The event types count from 1, so an empty name fills index 0.
        const Strings types{"", "down", "up", "move", "over", "out", "click"};
        for (int type = 1; type <= 6; ++type) {
            MyClickManager::Instance().addEventListener(
                MouseEventType(type), at("UI/" + name),
                [this, line = name + " " + types[type]](const MouseEvent&) { heard.push_back(line); });
        }
        step();
    }
    // Needs at least one point: the first presses, the others move, and the release comes at the
    // last. A single point makes a tap. What was heard before is cleared.
    Strings touch(const std::vector<Vec2>& way)
    {
        heard.clear();
        for (size_t i = 0; i < way.size(); ++i, step())
            i == 0 ? Input::get().press(Screen::get().fromStage(way[i]))
                   : Input::get().move(Screen::get().fromStage(way[i]));
        Input::get().release(Screen::get().fromStage(way.back()));
        step(2);
        return heard;
    }
};

TEST_F(Pointer, EventsGoToTheFrontMostRegisteredWidget)
{
    load(R"(<UIRoot name="UI"><Image name="Back" size="600 600"/> <Image name="A" size="100 100"/>
                              <Image name="Cover" pos="-200 0" size="100 100" alpha="0"/></UIRoot>)");
    listen("Back");
    listen("A");
    // The second point is the same as the first and still counts as a move. The click comes ahead
    // of the up.
    EXPECT_THAT(touch({{0, 0}, {0, 0}}), ElementsAre("A down", "A move", "A click", "A up"));
    // The finger ends on Back, so A gets no click and no up, and it hears its out twice.
    EXPECT_THAT(touch({{0, 0}, {200, 0}}), ElementsAre("A down", "Back over", "A out", "A out"));
    // Back reaches from -300 to 300 and lies under this point, but Cover is in front. Though fully
    // transparent and without listeners, it keeps the touch from Back.
    EXPECT_THAT(touch({{-200, 0}}), IsEmpty());

    // With bubbling on, what A hears goes on to Back behind it.
    MyClickManager::Instance().setIsBubbleEvent(at("UI/A"), true);
    EXPECT_THAT(touch({{0, 0}}), ElementsAre("A down", "Back down", "A click", "A up", "Back click", "Back up"));
    // Taking away the listener of one type silences A for all of them. Back stays silent too, as A
    // still lies over it.
    MyClickManager::Instance().removeEventListener(MouseEventType::MOUSE_OVER, at("UI/A"));
    EXPECT_THAT(touch({{0, 0}}), IsEmpty());
}

TEST_F(Pointer, AListRecyclesItsRowsAndSpringsBack)
{
    load(R"(<UIRoot name="UI"><Image name="List" size="400 600">
              <MyInfiniteScroll targetObj="Content" NodePrefab="Content/Row"/>
              <node name="Content" anchor="top" pivot="top"><Row name="Row" anchor="top" pivot="top" size="400 100"/></node>
            </Image></UIRoot>)");
    step();
    const Node& content = at("UI/List/Content");
    // Ten units are too short a way to drag the list.
    touch({{0, 0}, {0, 10}});
    EXPECT_EQ(content.anchoredPosition().y, 0);
    // Pulls the list 400 units down while it is already at its start, so it hangs beyond its end
    // until it springs back to 0.
    touch({{0, 200}, {0, 150}, {0, -200}});
    EXPECT_LT(content.anchoredPosition().y, -50);
    run(2);
    EXPECT_EQ(content.anchoredPosition().y, 0);

    at("UI/List").get<MyInfiniteScroll>().orderDepth(1);
    step();
    std::set<int> entries;
    for (const Row* row : content.findAll<Row>()) {
        entries.insert(row->entry);
        // Entries count from 1 and a row is 100 high: entry 91 lies at -9000 and entry 99 at
        // -9800.
        EXPECT_EQ(row->node().anchoredPosition().y, float(-100 * (row->entry - 1)));
    }
    EXPECT_THAT(entries, ElementsAre(91, 92, 93, 94, 95, 96, 97, 98, 99));
}

// The meter's bar stays where the layout put it until the list first moves, and from then on shows how far it is.
TEST_F(Pointer, TheDepthMeterFollowsTheListOnceItMoves)
{
    load(R"(<UIRoot name="UI"><Image name="List" size="400 600">
              <MyInfiniteScroll targetObj="Content" NodePrefab="Content/Row" depthMeterEventArea="#area"
                                depthMeterCurrentPosition="#bar"/>
              <node name="Content" anchor="top" pivot="top"><Row name="Row" anchor="top" pivot="top" size="400 100"/></node>
            </Image>
            <Image name="Area" id="area" pos="250 0" size="40 400"/><Image name="Bar" id="bar" pos="250 -150" size="40 20"/>
            </UIRoot>)");
    step(2);
    const Node& bar = at("UI/Bar");
    EXPECT_EQ(bar.localPosition().y, -150);
    auto& list = at("UI/List").get<MyInfiniteScroll>();
    list.orderDepth(0.25f);
    step();
    // The area is 400 high around 0, so it runs from 200 down to -200. A quarter of the way is 200
    // - 0.25 * 400 = 100, and depth 0 is the top, 200.
    EXPECT_NEAR(bar.localPosition().y, 100, 0.01);
    list.orderDepth(0);
    step();
    EXPECT_NEAR(bar.localPosition().y, 200, 0.01);
}

TEST_F(Pointer, EventsCarryTheirWidgetAndItsTagsAndAButtonTakesTheGreysItIsGiven)
{
    load(R"(<UIRoot name="UI"><Button name="A" size="100 100"/></UIRoot>)");
    MyClickManager& clicks = MyClickManager::Instance();
    Node& a = at("UI/A");
    std::vector<MouseEvent> events;
    Strings tags;
    clicks.addEventListener(MouseEventType::CLICK, a, [&](const MouseEvent& event) {
        events.push_back(event);
        tags.push_back(fmt::format("{} {}", clicks.getKey(event), clicks.getKeySUB(event)));
    });
    clicks.setKey(a, 3);
    // The later key replaces the first. Keys are looked up through the manager; the event's own
    // key and sub fields stay 0, as checked below.
    clicks.setKey(a, 7);
    clicks.setKeySUB(a, -2);
    step();
    touch({{0, 0}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, 0);
    EXPECT_EQ(events[0].sub, 0);
    EXPECT_EQ(events[0].target.get(), &a);
    EXPECT_EQ(events[0].currentTarget.get(), &a);
    EXPECT_THAT(tags, ElementsAre("7 -2"));

    const Button& button = a.get<Button>();
    // Applies the button to a fresh draw state, so each call shows its look at that moment alone.
    const auto look = [&] {
        DrawState state;
        button.apply(state);
        return std::pair{state.tint.r, state.grey};
    };
    clicks.SetMouseEnable(a, false);
    EXPECT_EQ(look(), std::pair(1.0f, false)); // registered, it keeps its look
    clicks.setDisableMeido(a, 0.4f);
    EXPECT_EQ(look(), std::pair(0.4f, false));
    clicks.setClickFlg(a, true);
    clicks.setDownMeido(a, 0.6f);
    // Pressed by hand, not through touch(), because the look has to be read while the finger is
    // still down.
    Input::get().press(Screen::get().fromStage({0, 0}));
    step();
    EXPECT_EQ(look(), std::pair(0.6f, false));
    Input::get().release(Screen::get().fromStage({0, 0}));
    step();
}

} // namespace
