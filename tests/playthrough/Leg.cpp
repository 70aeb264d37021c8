/*
 * Registers each leg as one or two GoogleTest tests and plays it through a robot. A test starts
 * from a checkpoint, a prepared save or nothing, then calls the leg's advance until isDone holds,
 * with a hook running after each robot step. In the uninterrupted play the hook counts steps and
 * looks for crowding; in the interrupted one it throws at each new moment, the game restarts from
 * its save and play goes on. Both end with one more restart, so that isDone is judged on what was
 * stored.
 */
#include "Leg.h"

#include "Crowding.h"
#include "Pace.h"
#include "data/player/PlayerData.h"
#include "engine/assets/Assets.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/UIText.h"
#include "game/ui/UIManager.h"
#include "support/verbs/Journey.h"
#include "support/verbs/Read.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Not derived from std::exception, so a handler for that type on the way from the hook to play
// would let it pass.
struct Interruption {};

// Throws once for each set of flags and each conversation that the game reaches. Closing the game under a line stores
// nothing, so it also throws wherever a step has taken the controls and closing would store a half-played scene.
class Interrupter {
public:
    void look()
    {
        // Should a step run while another exception unwinds, a second one escaping from a
        // destructor would end the process.
        if (std::uncaught_exceptions() > 0)
            return;
        const Strings& flags = playerData().m_EventFlag;
        if (flags != m_flags) {
            // Stored before the possible throw, or the same change would be found again at the
            // next look.
            m_flags = flags;
            interruptOnce(text::join(flags, ","));
        }
        if (const std::string talk = shownTextId(); !talk.empty()) {
            // Outlives this call only if the talk was seen before, because a throw clears it. So a
            // pause is named by a talk read again since the restart: talk T interrupts, T is read
            // again and passes, then the pause "E after T" interrupts in its turn.
            m_lastTalk = talk;
            interruptOnce(talk);
        } else if (!hasControl() && !eventControl().m_IsEvent && !ui().m_Text->node().isShown()) {
            interruptOnce(eventControl().m_NowEvent + " after " + m_lastTalk);
        }
    }

    int count() const { return int(m_seen.size()); }

private:
    void interruptOnce(const std::string& moment)
    {
        // The moment is noted before the throw, so the replay gets past it; otherwise play would
        // stop at the same place for good.
        if (!m_seen.insert(moment).second)
            return;
        m_lastTalk.clear();
        throw Interruption();
    }

    Strings m_flags;
    std::string m_lastTalk;
    std::set<std::string> m_seen;
};

// Between the story's steps, once the lessons are over, the player may go shopping.
bool isBetweenScenes()
{
    return hasFlag("QuestTutorialComplete") && hasControl() && !eventControl().m_IsEvent
        && !ui().m_Text->node().isShown();
}

// A leg's name is a C++ identifier, its folder has hyphens: first_steps becomes first-steps.
std::string folderOf(std::string_view leg)
{
    return text::replace(leg, "_", "-");
}

class LegTest : public testing::Test {
public:
    LegTest(std::string name, std::string from, Leg leg, bool interrupted)
        : m_name(std::move(name))
        , m_from(std::move(from))
        , m_leg(std::move(leg))
        , m_interrupted(interrupted)
    {
    }

private:
    void TestBody() override
    {
        Robot robot(options());
        // Lives outside the loop, since what it has seen must outlast the restarts.
        Interrupter interrupter;
        Pace pace(robot.dataFolder());
        Crowding crowding;
        robot.launch();
        enterGame(robot);
        while (!play(robot, interrupter, pace, crowding))
            comeBack(robot);

        // What counts is what the save holds.
        comeBack(robot);
        // A fatal check: a leg whose end was not stored leaves no checkpoint and no row in the
        // pace table.
        ASSERT_TRUE(m_leg.isDone()) << "the leg's end did not survive a restart";
        if (m_interrupted)
            return RecordProperty("restarts", interrupter.count());
        // These failures are not fatal, so the checkpoint is still saved and the legs after this
        // one can be played.
        for (const std::string& found : crowding.cases())
            ADD_FAILURE() << "a scene has two standing inside each other: " << found;
        // The row must be in the data folder before the checkpoint is taken, or the next leg would
        // resume from an older count.
        pace.endLeg(m_name);
        robot.saveCheckpoint(m_name);
    }

    Robot::Options options() const
    {
        Robot::Options options{.pictures = m_interrupted ? m_name + "-restarts" : m_name};
        if (m_from == "nothing")
            return options;
        if (m_leg.standIn && !std::filesystem::exists(Assets::programFolder() / "checkpoints" / m_from))
            return BegunGame::startingFrom(*m_leg.standIn, options);
        options.checkpoint = m_from;
        return options;
    }

    // False if it was interrupted.
    bool play(Robot& robot, Interrupter& interrupter, Pace& pace, Crowding& crowding) const
    {
        robot.afterStep = [&] {
            if (!m_interrupted) {
                pace.countStep();
                crowding.look(robot);
            } else if (PlayerData::m_Instance) {
                interrupter.look();
            }
        };
        try {
            // The count starts again with each call, so restarts do not use up the leg's moves.
            for (int move = 0; !m_leg.isDone(); ++move) {
                if (move == m_leg.mostMoves)
                    robot.fail("the leg makes no headway; flags: " + text::join(playerData().m_EventFlag, " "));
                clearGreetings(robot);
                // A shopping trip takes the whole move, so isDone is asked again before the leg
                // advances.
                if (!isBetweenScenes() || !buyBetterRod(robot))
                    m_leg.advance(robot);
            }
        } catch (const Interruption&) {
            // Left in place, the hook would run during comeBack and could throw outside the try
            // block.
            robot.afterStep = nullptr;
            return false;
        }
        robot.afterStep = nullptr;
        return true;
    }

    static void comeBack(Robot& robot)
    {
        robot.restart();
        enterGame(robot);
    }

    std::string m_name, m_from;
    Leg m_leg;
    bool m_interrupted;
};

} // namespace

// Runs while static objects are initialised; the result only gives the macro's constant a value.
bool registerLeg(const char* name, const char* from, Leg leg, bool restarts, const char* file, int line)
{
    for (const bool interrupted : {false, true}) {
        if (interrupted && !restarts)
            break;
        // The leg is captured by copy because GoogleTest calls this factory long after registerLeg
        // has returned. GoogleTest deletes the test it gets.
        testing::RegisterTest(
            interrupted ? "Restarts" : "Playthrough", name, nullptr, nullptr, file, line,
            [=]() -> testing::Test* { return new LegTest(folderOf(name), folderOf(from), leg, interrupted); });
    }
    return true;
}
