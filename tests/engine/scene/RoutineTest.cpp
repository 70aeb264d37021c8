/*
 * Checks when routines run, wait, end and fail, and how they depend on the component that starts
 * them. Actors offer small routines that write to a diary shared by the whole test, so its lines
 * show the order in which they ran on. Tests start them, step the engine and compare the diary.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Actor : Component {
    std::vector<std::string>* diary = nullptr;
    int value = 7;

    void note(std::string line) { diary->push_back(std::move(line)); }

    Routine say(std::string word, float delay)
    {
        note(word + " begins");
        co_await seconds(delay);
        note(word + " ends");
    }
    // Starting a routine leaves it to run beside this one, while awaiting one holds this one up
    // until it ends.
    Routine outer()
    {
        start(say("started", 1));
        co_await say("awaited", 0.1f);
        co_await until([] { return true; });
        note("outer ends");
    }
    // Hiding the host does not cut the routine off at once: it runs on to its next wait and is not
    // resumed from there.
    Routine vanish()
    {
        node().hide();
        note("still running");
        co_await nextFrame();
        note("never");
    }
    Routine readLater()
    {
        co_await seconds(0.1f);
        note(std::to_string(value));
    }
    Routine stumble()
    {
        co_await nextFrame();
        node().child("Missing");
    }
    Routine awaitStumble()
    {
        co_await stumble();
        note("never");
    }
    Routine follow(RoutineHandle other)
    {
        co_await other;
        note("followed");
    }
};

struct Routines : EngineTest {
    std::vector<std::string> diary;

    Actor& actor()
    {
        Actor& made = Node::create("Actor").add<Actor>();
        // Must be set before a routine starts, as note() writes through it.
        made.diary = &diary;
        return made;
    }
};

TEST_F(Routines, StartRunsAtOnceAndNests)
{
    Actor& a = actor();
    a.start(a.outer());
    EXPECT_THAT(diary, ElementsAre("started begins", "awaited begins"));
    // The wait of 0.1 s is not over after five steps but is after the sixth. The condition that
    // already holds costs no further step.
    step(5);
    EXPECT_EQ(diary.size(), 2u);
    step();
    EXPECT_THAT(diary, ElementsAre("started begins", "awaited begins", "awaited ends", "outer ends"));
}

TEST_F(Routines, EqualDeadlinesResumeInStartOrder)
{
    Actor &a = actor(), &b = actor();
    // Due at 0.2 s, as is the one started at 0.1 s. The earlier start goes first, although its
    // actor was made second.
    b.start(b.say("first", 0.2f));
    run(0.1f);
    a.start(a.say("second", 0.1f));
    diary.clear();
    run(0.1f);
    EXPECT_THAT(diary, ElementsAre("first ends", "second ends"));
}

TEST_F(Routines, HidingTheHostEndsThemForGood)
{
    Actor &host = actor(), &other = actor();
    // The host is the component that starts a routine, not the one it belongs to, so hiding host
    // ends this one while other stays visible.
    const RoutineHandle borrowed = host.start(other.say("borrowed", 0.1f));
    host.start(host.vanish());
    host.node().show();
    run(1);
    EXPECT_THAT(diary, ElementsAre("borrowed begins", "still running"));
    EXPECT_FALSE(borrowed.isRunning());
    borrowed.stop();
}

TEST_F(Routines, AMemberRoutineOutlivesItsDestroyedObject)
{
    Actor& hub = actor();
    const Ref<Actor> doomed = actor();
    hub.start(doomed->readLater());
    doomed->node().destroy();
    // The object counts as alive until the step. After it the reference throws, yet the routine
    // can still read the value it needs.
    EXPECT_TRUE(doomed);
    step();
    EXPECT_FALSE(doomed);
    EXPECT_THROW(doomed->note("dead"), Fault);
    run(0.1f);
    EXPECT_THAT(diary, ElementsAre("7"));
}

TEST_F(Routines, AFaultEndsOnlyItsOwnRoutine)
{
    Actor& a = actor();
    a.start(a.awaitStumble());
    a.start(a.say("bystander", 0.1f));
    run(0.1f);
    EXPECT_THAT(diary, ElementsAre("bystander begins", "bystander ends"));
    // The fault passes through the awaiting routine, which ends too, and is reported once.
    EXPECT_THAT(engine.takeFaults(), ElementsAre(HasSubstr("/Actor has no child \"Missing\"")));
}

TEST_F(Routines, WaitingForAHandleEndsWhetherItFinishesOrIsStopped)
{
    Actor& a = actor();
    const RoutineHandle endless = a.start(a.say("endless", 99));
    a.start(a.follow(endless));
    a.start(a.follow(a.start(a.say("brief", 0.1f))));
    diary.clear();
    run(0.1f);
    EXPECT_THAT(diary, ElementsAre("brief ends", "followed"));
    endless.stop();
    step();
    EXPECT_THAT(diary, ElementsAre("brief ends", "followed", "followed"));
}

} // namespace
