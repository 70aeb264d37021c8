/*
 * Plays small clips on nodes and checks the resulting pose, either with ClipPlayer directly or
 * with Animator, which picks the clip by state and trigger. Time advances through run and step, at
 * 60 steps a second, so the expected positions follow from the key times. Mistakes in the markup
 * have to surface when clips are added or a node is loaded, before anything plays. The last test
 * checks how particles die out.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Ear : Component {
    Strings heard;

    // Makes the method known by name, which is how the call attribute of a clip's event finds it.
    void declare(Fields& fields) override { HANDLER(Hear); }
    void Hear(std::string word) { heard.push_back(word); }
};

class ClipTest : public EngineTest {
protected:
    ClipTest()
    {
        registry().add<Ear>();
        // These clips are added again for each test although a repeated name is refused, so the
        // library must not carry them over from one test to the next.
        addClips(R"(
            <clip name="TestSlide"><x keys="0: 1, 1: 11"/></clip>
            <clip name="TestBeat" wrap="loop" length="0.5">
              <event at="0" call="Hear" with="one"/><event at="0.3" call="Hear" with="two"/>
            </clip>
            <clip name="TestSteps" wrap="loop" length="0.4"><shown path="Foot*" keys="0: 0, 0.1: 1, 0.2: 0"/></clip>
            <animator name="TestWalker">
              <state name="Idle" on="Wait"/>
              <state name="Walk" clip="TestSteps" on="Walk"/>
              <state name="Slide" clip="TestSlide" on="Slide" from="Walk" then="Idle"/>
            </animator>)");
    }
    static void addClips(const std::string& clips)
    {
        ClipLibrary::get().add({Markup::parse("<clips>" + clips + "</clips>", "clips.xml")});
    }
    float x() const { return at("A").position().x; }
};

TEST_F(ClipTest, PlaysStopsRewindsAndRunsBackwards)
{
    load(R"(<ClipPlayer name="A" clips="TestSlide"/>)");
    auto& player = at("A").get<ClipPlayer>();
    player.play();
    EXPECT_EQ(x(), 1);
    run(0.5f);
    player.stop();
    run(0.5f);
    EXPECT_FLOAT_EQ(x(), 6);
    player.rewind();
    EXPECT_EQ(x(), 1);

    player.setTime(player.length());
    player.setSpeed(-1);
    player.play();
    run(0.25f);
    player.setSpeed(0);
    run(1);
    // Running back from 1 s for 0.25 s leaves the time at 0.75 s, and 1 + 0.75 * 10 is 8.5. Speed
    // 0 holds it there for the next second.
    EXPECT_FLOAT_EQ(x(), 8.5f);
    player.setSpeed(-1);
    run(0.75f);
    EXPECT_EQ(x(), 1);
    EXPECT_FALSE(player.isPlaying());

    // A clip that has ended no longer writes to the node, so a position set by code stays.
    at("A").setLocalX(99);
    step();
    EXPECT_EQ(x(), 99);
}

TEST_F(ClipTest, SendsEachEventOnceALoopAndStartsOverWhenShown)
{
    load(R"(<node name="A"><Ear/><ClipPlayer clips="TestBeat" auto="true"/></node>)");
    run(0.9f);
    at("A").hide();
    run(1);
    at("A").show();
    step();
    // The first 0.9 s cover the events at 0, 0.3, 0.5 and 0.8 s. Showing the node restarts the
    // clip at 0, hence the last word; resuming at 0.9 s would send nothing within a single step.
    EXPECT_THAT(at("A").get<Ear>().heard, ElementsAre("one", "two", "one", "two", "one"));
}

TEST_F(ClipTest, ARelativeTrackFollowsWhereCodePutsTheNodeAndNeverDrifts)
{
    load(R"(<ClipPlayer name="A" pos="0 5" clips="Bob" auto="true"/>)");
    run(0.6f);
    EXPECT_FLOAT_EQ(at("A").position().y, 5.1f);
    // The clip's offset, 0.1 at 0.6 s, is added to whatever position code sets. After 61.2 s in
    // all it is back at zero, and a plain 20 shows that the offsets do not pile up.
    at("A").setLocalY(20);
    run(60.6f);
    EXPECT_FLOAT_EQ(at("A").position().y, 20);
}

TEST_F(ClipTest, MistakesAreReportedWithTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<clip name="B"><wobble keys="0: 1"/></clip>)", "wobble"},
        {R"(<clip name="C"><x keys="1: 1, 0: 2"/></clip>)", "out of order"},
        {R"(<clip name="D"><x keys="0 Wild: 1"/></clip>)", "Wild"},
        {R"(<clip name="E" wrap="loop"><x keys="0: 1"/></clip>)", "needs a length"},
        {R"(<clip name="TestSlide"/>)", "already"},
        {R"(<animator name="F"><state name="S" clip="Nothing"/></animator>)", "Nothing"},
    };
    for (const auto& [clips, complaint] : cases) {
        EXPECT_THAT([&] { addClips(std::string("\n") + clips); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("clips.xml:2"), HasSubstr(complaint))));
    }
    // A path that matches no node is reported on loading, not when the clip first plays.
    EXPECT_THAT([] { load(R"(<ClipPlayer name="A" clips="TestSteps"/>)"); },
                ThrowsMessage<ContentError>(HasSubstr("Foot*")));
}

TEST_F(ClipTest, AnAnimatorKeepsItsPhaseWhenRetriggeredAndLeavesThePoseAloneAtSpeedZero)
{
    load(R"(<Animator name="A" states="TestWalker"><node name="Foot1" shown="false"/></Animator>)");
    auto& animator = at("A").get<Animator>();
    for (int i = 0; i < 30; ++i) {
        animator.setTrigger("Walk");
        step();
    }
    // 30 steps are 0.5 s of a 0.4 s loop, which gives 1.25. Setting the trigger again does not
    // restart the state, and the value counts on past 1. At 0.1 s into the second round the foot
    // is shown.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.25f);
    EXPECT_TRUE(at("A/Foot1").isShown());

    animator.setSpeed(0);
    at("A/Foot1").hide();
    step();
    EXPECT_FALSE(at("A/Foot1").isShown());
}

TEST_F(ClipTest, ATriggerWaitsForAStateThatTakesIt)
{
    load(R"(<Animator name="A" states="TestWalker"><node name="Foot1"/></Animator>)");
    auto& animator = at("A").get<Animator>();
    // Slide can be entered only from Walk, so in Idle its trigger stays pending. Once Walk is
    // triggered, both changes happen without losing time: half a second later x is 1 + 0.5 * 10,
    // or 6.
    animator.setTrigger("Slide");
    step();
    EXPECT_EQ(animator.state(), "Idle");
    animator.setTrigger("Walk");
    run(0.5f);
    EXPECT_FLOAT_EQ(x(), 6);
    run(0.5f);
    EXPECT_EQ(animator.state(), "Idle");
    // Leaving Slide gives the node its own x of 0 again instead of keeping the clip's last value.
    EXPECT_EQ(x(), 0);

    animator.setTrigger("Walk");
    step();
    animator.rebind();
    // The first key of Walk's clip hides the foot, and rebind brings back the pose as loaded.
    EXPECT_TRUE(at("A/Foot1").isShown());
}

TEST_F(ClipTest, StoppedParticlesLiveOutTheirTime)
{
    load(R"(<Particles name="A" burst="5" life="1"><Particles name="B" rate="60" life="1"/></Particles>)");
    auto &parent = at("A").get<Particles>(), &child = at("A/B").get<Particles>();
    parent.play();
    run(0.5f);
    parent.stop();
    run(0.25f);
    EXPECT_EQ(parent.liveCount(), 5);
    // Half a second at 60 a second makes 30. Stopping the parent stops the child's supply too, or
    // there would be about 45 by now.
    EXPECT_NEAR(child.liveCount(), 30, 1);
    run(1);
    EXPECT_EQ(parent.liveCount() + child.liveCount(), 0);
}

} // namespace
