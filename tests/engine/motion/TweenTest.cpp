/*
 * Checks easing curves and the tweens that move, turn and scale a node over time. Tests start
 * tweens on one node, let the engine run for part or all of their length, and compare the node's
 * state with values worked out by hand. Callbacks made by the fixture write words into a diary,
 * which shows what completed and in which order.
 */
#include "engine/tween/Tween.h"

#include "base/Text.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class TweenTest : public EngineTest {
protected:
    Node& node = Node::create("Thing");
    Strings diary;

    std::function<void()> note(std::string word)
    {
        return [this, word] { diary.push_back(word); };
    }
};

TEST(EaseTest, CurvesRunWithoutJumps)
{
    for (int ease = int(Ease::InSine); ease <= int(Ease::InOutBounce); ++ease) {
        // Neighbouring samples lie a thousandth apart, so the limit allows even steep curves a
        // slope of 30 but no jump.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(eased(Ease(ease), float(i) / 1000), eased(Ease(ease), float(i + 1) / 1000), 0.03f) << ease;
    }
    EXPECT_NEAR(eased(Ease::OutBounce, 1 / 2.75f), 1, 1e-4f); // the first landing
    EXPECT_GT(eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, HasWrittenItsEndValueBeforeAWaitOfTheSameLengthResumes)
{
    auto& host = Node::create("Host").add<Component>();
    node.hide();
    for (const float seconds : {0.0f, 0.01f, 0.15f, 0.3f, 0.125f, 1.1f}) {
        float seen = 0;
        host.after(0, [&] {
            // The end value differs for each length, so one left over from the pass before cannot
            // be taken for the new one. The node is hidden, which must not hold its tween back.
            tween::moveX(node, seconds + 0.7f, seconds);
            host.after(seconds, [&] { seen = node.position().x; });
        });
        run(2);
        EXPECT_EQ(seen, seconds + 0.7f);
    }
}

TEST_F(TweenTest, TheLaterOfTwoWinsButAxesAreIndependent)
{
    tween::moveX(node, 10, 1).onComplete(note("earlier"));
    tween::moveY(node, 3, 1);
    step(5);
    // Ends long before the first tween's second is over, yet x must stay at -2 and not go on to
    // 10. The first tween still completes.
    tween::moveX(node, -2, 0.2f);
    run(1);
    EXPECT_EQ(node.position(), Vec2(-2, 3));
    EXPECT_THAT(diary, ElementsAre("earlier"));
}

TEST_F(TweenTest, OneThatIsKilledOrLosesItsTargetNeverCompletes)
{
    Node& doomed = Node::create("Doomed");
    const Tween killed = tween::moveX(node, 1, 1).ease(Ease::Linear).onComplete(note("killed"));
    tween::moveX(doomed, 1, 1).onComplete(note("destroyed"));
    // Its target outlives the test, so only the link to the doomed node can end it.
    tween::moveY(node, 1, 1).link(doomed).onComplete(note("linked"));
    run(0.5f);
    killed.kill();
    doomed.destroy();
    run(1);
    EXPECT_FLOAT_EQ(node.position().x, 0.5f);
    EXPECT_THAT(diary, SizeIs(0));
}

TEST_F(TweenTest, ASequenceRunsItsTimeLineInOrderAndAfreshInEachLoop)
{
    tween::sequence(node)
        .call(note("start"))
        .append(tween::moveX(node, 4, 0.5f).onComplete(note("there")))
        .join(tween::moveY(node, 2, 0.25f))
        .interval(0.25f)
        .append(tween::moveX(node, 8, 0.5f).ease(Ease::Linear))
        .call([] { fail("one bad call spoils nothing else"); })
        .loop(2)
        .onComplete(note("done"));
    // The first move takes 0.5 s and the pause 0.25 s, so at 1 s the second is halfway through its
    // 0.5 s: 4 + 4 * 0.5 = 6. The joined move runs beside the first and adds no time.
    run(1);
    EXPECT_NEAR(node.position().x, 6, 1e-4f); // the second move began where the first had ended
    EXPECT_EQ(node.position().y, 2);
    step(16);
    EXPECT_LT(node.position().x, 1);
    run(2);
    EXPECT_THAT(diary, ElementsAre("start", "there", "start", "there", "done"));
    EXPECT_THAT(engine.takeFaults(), SizeIs(2));
}

TEST_F(TweenTest, PathsTurnsJumpsAndYoyos)
{
    tween::pathLocal(node, {.points = {{3, 0}, {3, 1}}, .turn = true}, 1).ease(Ease::Linear);
    run(0.5f);
    // Progress goes by length: half of 3 + 1 is 2, still on the first leg.
    EXPECT_NEAR(node.position().x, 2, 1e-4f);
    run(0.5f);
    EXPECT_NEAR(node.rotation(), 90, 1e-3f);

    tween::path(node, {{{0, 5}, {-1, -1}}, PathType::CatmullRom}, 1);
    tween::rotateLocal(node, 350, 1).ease(Ease::Linear);
    run(0.5f);
    // From 90 to 350 the short way is 100 degrees backwards, so halfway is 90 - 50 = 40.
    EXPECT_NEAR(std::remainder(node.rotation(), 360.0f), 40, 1e-3f);
    run(0.5f);
    EXPECT_EQ(node.position(), Vec2(-1, -1));

    tween::jumpLocal(node, {1, -1}, 2, 1, 1);
    tween::scale(node, 3, 0.5f).yoyo(2);
    run(0.5f);
    EXPECT_EQ(node.position(), Vec2(0, 1));
    EXPECT_EQ(node.scale(), Vec2(3));
    run(0.5f);
    EXPECT_EQ(node.position(), Vec2(1, -1));
    EXPECT_EQ(node.scale(), Vec2(1));
}

} // namespace
