/*
 * Plays the game at random through a Robot, one deed after another, until enough steps have passed
 * or the player can walk again. Both public drivers go through run, which turns a GameFault into a
 * failure of the robot that carries the list of noted deeds. A hook on the robot counts steps,
 * throws GameFault when the engine holds a fault, and throws OutOfSteps at the deadline that
 * attempt sets. Walking, fishing and fighting run inside attempt, while plain taps and swipes have
 * no deadline. All choices are drawn from m_dice, so a seed repeats them as long as the game
 * answers alike.
 */
#include "Monkey.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIRoot.h"
#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "platform/Keyboard.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

namespace {

constexpr size_t deedsKept = 40;
constexpr int longestErrand = 900; // steps
// getBackToWalking gives up when a walk still fails after this many calls of backOut.
constexpr int mostTriesToWalk = 1500;
constexpr float neighbourhood = 14;

std::string handlersOf(const Node& control)
{
    std::string names;
    if (const Button* button = control.tryGet<Button>()) {
        // Each name is followed by a blank, so callers can append the node's name or path
        // directly. Without a Button the result is empty.
        for (const Action::Call& call : button->onClick.calls())
            names += call.name + " ";
    }
    return names;
}

bool leadsOut(const Node* control)
{
    // The node's own name is searched too, so a control without a Button can still count as a way
    // out.
    return text::containsAny(
        handlersOf(*control) + control->name(),
        {"Close", "close", "Cancel", "cancel", "dismiss", "ScreenMain", "NextText", "NextTutorial"});
}

} // namespace

// It takes over the watch for faults, to tell them from a verb that merely did not get its way.
Monkey::Monkey(Robot& robot, uint64_t seed) : m_robot(robot), m_dice(seed)
{
    m_robot.expectFaults(true);
    m_robot.afterStep = [this] {
        ++m_steps;
        // Comes before the deadline: if both fall on one step the fault must win, because attempt
        // swallows OutOfSteps but lets GameFault through to run.
        if (!Engine::get().faults().empty())
            throw GameFault{text::join(m_robot.takeFaults(), "\n")};
        if (m_deadline && m_steps >= *m_deadline)
            throw OutOfSteps();
    };
}

Monkey::~Monkey()
{
    // The hook captures this, and the robot may step again after the monkey is gone.
    m_robot.afterStep = nullptr;
    m_robot.expectFaults(false);
}

void Monkey::play(int steps)
{
    // The end is fixed once, but looked at only between deeds. With an end at 2500, a visit begun
    // at 2499 may run on to 3399.
    run([this, end = m_steps + steps] {
        while (m_steps < end)
            misbehave();
    });
}

void Monkey::getBackToWalking()
{
    run([this] {
        for (int tries = 0; !walks(); ++tries) {
            // Walking is tried before the first backOut, so a player who is already free presses
            // nothing. The throw is a GameFault so that run reports it with the deeds.
            if (tries == mostTriesToWalk)
                throw GameFault{"the player cannot get back to walking"};
            backOut();
        }
    });
}

void Monkey::run(const std::function<void()>& activity)
{
    try {
        activity();
    } catch (const GameFault& fault) {
        m_robot.fail(fmt::format("{}\n  after:\n    {}", fault.what, text::join(m_deeds, "\n    ")));
    }
}

// A verb of the robot's, which may give up, and is broken off after that many steps.
void Monkey::attempt(int steps, const std::function<void()>& verb)
{
    // The hook compares this with the running count: 900 steps asked for at step 2000 end at 2900.
    m_deadline = m_steps + steps;
    try {
        verb();
    } catch (const OutOfSteps&) {
    } catch (const RobotFailure&) {
    }
    // Cleared before the release, so that a step taken there cannot throw OutOfSteps outside the
    // try. The release lifts a finger that a broken-off verb may have left down.
    m_deadline.reset();
    m_robot.release();
}

void Monkey::note(std::string deed)
{
    // Entries begin with their frame number, so only the ending is compared. A deed repeated in a
    // row keeps one line, with the frame of its first time.
    if (!m_deeds.empty() && m_deeds.back().ends_with(deed))
        return;
    m_deeds.push_back(fmt::format("{}: {}", Time::frame(), deed));
    if (m_deeds.size() > deedsKept)
        m_deeds.erase(m_deeds.begin());
}

std::vector<Node*> Monkey::controls() const
{
    std::vector<Node*> found;
    for (const UIRoot* root : UIRoot::backToFront()) {
        for (const Control* control : root->node().findAll<Control>()) {
            // A node with several Controls is listed once, or it would be picked more often than
            // the others. Callers use these pointers before the next step, which may destroy the
            // nodes.
            if (!contains(found, &control->node()) && m_robot.canTap(control->node()))
                found.push_back(&control->node());
        }
    }
    return found;
}

Vec2 Monkey::anyPoint()
{
    // Stage coordinates have their origin in the middle: a width of 640 gives x from -320 to 320.
    return Screen::get().stageSize() * Vec2{m_dice.between(-0.5f, 0.5f), m_dice.between(-0.5f, 0.5f)};
}

bool Monkey::isInTown() const
{
    // Anything that the hit test finds at this one stage point, such as an open window, means that
    // the player is not free.
    return GameManager::m_Instance && hasControl() && Input::hitTest(Screen::get().fromStage({0, -200})).empty();
}

bool Monkey::walks()
{
    if (!isInTown())
        return false;
    const Vec2 before = player().feet();
    const float angle = m_dice.between(0, 6.28f);
    note("try the stick");
    attempt(longestErrand, [&] { steer(m_robot, {std::cos(angle), std::sin(angle)}, 0.3f); });
    // One failure proves little, since the way may be blocked at this angle; the next call draws
    // another. Being in town is asked again because the walk itself may have ended that.
    return isInTown() && glm::distance(before, player().feet()) > 0.2f;
}

// Mostly by whatever closes things. A lesson may insist on something else, so any control has its chance.
void Monkey::backOut()
{
    if (m_robot.canTap("UIManager.OnFishingTap")) {
        note("fight");
        return attempt(10 * longestErrand, [this] { fight(m_robot); });
    }
    std::vector<Node*> choices = controls();
    // Narrowed only if something leads out, so the list cannot become empty here. With one such
    // control among five, it is tapped with a chance of 0.9 * (2/3 + 1/3 * 1/5), or 66%.
    if (std::ranges::any_of(choices, leadsOut) && !m_dice.oneIn(3))
        std::erase_if(choices, std::not_fn(leadsOut));
    if (choices.empty() || m_dice.oneIn(10))
        m_dice.oneIn(2) ? tapAnywhere() : swipe();
    else
        tap(*m_dice.pick(choices));
    m_robot.wait(0.3f);
}

void Monkey::misbehave()
{
    static constexpr std::pair<int, void (Monkey::*)()> percentages[] = {
        {38, &Monkey::tapControl}, {10, &Monkey::drum}, {6, &Monkey::tapAnywhere}, {3, &Monkey::useTwoFingers},
        {8, &Monkey::swipe},       {8, &Monkey::visit}, {4, &Monkey::fish},        {10, &Monkey::backOut},
        {5, &Monkey::idle},        {4, &Monkey::pause}, {2, &Monkey::resize},      {2, &Monkey::type}};
    // The shares add up to 100, so every roll finds a deed. A roll of 50 goes to 12, then 2, then
    // -4, and taps anywhere.
    int roll = m_dice.below(100);
    for (const auto& [percentage, deed] : percentages) {
        if ((roll -= percentage) < 0)
            return (this->*deed)();
    }
}

void Monkey::tap(const Node& control)
{
    // Noted before the tap, so that a fault during it is listed with its cause.
    note(fmt::format("tap {}{}", handlersOf(control), control.path()));
    m_robot.tapAt(Robot::centreOf(control));
}

void Monkey::tapControl()
{
    if (const std::vector<Node*> choices = controls(); !choices.empty())
        tap(*m_dice.pick(choices));
    m_robot.step(m_dice.below(30));
}

// Where controls are now, faster than the screen can answer.
void Monkey::drum()
{
    // Points and names are copied because the first tap may destroy the nodes that the later ones
    // aim at.
    std::vector<std::pair<Vec2, std::string>> places;
    for (const Node* control : controls())
        places.emplace_back(Robot::centreOf(*control), handlersOf(*control) + control->name());
    for (int taps = 0; taps < 3 && !places.empty(); ++taps) {
        const auto& [point, name] = m_dice.pick(places);
        note("drum on " + name);
        m_robot.tapAt(point);
    }
    m_robot.step();
}

void Monkey::tapAnywhere()
{
    const Vec2 point = anyPoint();
    note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    m_robot.tapAt(point);
}

void Monkey::swipe()
{
    const Vec2 from = anyPoint(), to = anyPoint();
    note(fmt::format("drag from {:.0f} {:.0f}", from.x, from.y));
    m_robot.press(from);
    m_robot.moveTo(glm::mix(from, to, 0.5f));
    m_robot.moveTo(to);
    m_robot.step(m_dice.below(60));
    // The finger is still down here, so one drag in eight is interrupted by a pause or a new
    // window size.
    if (m_dice.oneIn(8))
        m_dice.oneIn(2) ? pause() : resize();
    m_robot.release();
}

void Monkey::useTwoFingers()
{
    constexpr int otherFinger = 1;
    // Input takes screen coordinates, while the robot's own taps take stage points, hence the
    // conversion.
    const Vec2 point = Screen::get().fromStage(anyPoint());
    note("rest a finger on the screen");
    Input::get().press(point, otherFinger);
    Input::get().turnWheel(point, m_dice.between(-5, 5));
    // The robot taps with its own finger while the other one rests.
    tapControl();
    Input::get().release(point, otherFinger);
    m_robot.step();
}

// Strolling at random would seldom meet anybody.
void Monkey::visit()
{
    if (!isInTown())
        return backOut();
    std::vector<EventObject*> markers = gameMain().node().findAll<EventObject>();
    std::erase_if(markers, [](const EventObject* marker) {
        return glm::distance(marker->node().position(), player().feet()) > neighbourhood;
    });
    // No step passes in this case; play simply rolls again.
    if (markers.empty())
        return;
    Node& marker = m_dice.pick(markers)->node();
    note("walk to " + marker.path());
    attempt(longestErrand, [&] {
        if (walkInto(m_robot, marker) && m_robot.canTap("UIManager.OnShowText"))
            m_robot.tap("UIManager.OnShowText");
    });
}

void Monkey::fish()
{
    if (!isInTown())
        return backOut();
    note("go fishing");
    // The limit lies between 0 and 1799 steps, so fishing may be cut off at any stage, with 0 on
    // its very first step.
    attempt(m_dice.below(2 * longestErrand), [this] {
        if (goToFish(m_robot) && cast(m_robot))
            fight(m_robot);
    });
}

void Monkey::idle()
{
    m_robot.wait(m_dice.between(0, 2));
}

// The clock may have been put back meanwhile.
void Monkey::pause()
{
    // In minutes: up to 400 days (576,000) forward and 2 days (2,880) back.
    static constexpr int minutes[] = {0, 1, 3, 45, 13 * 60, 3 * 24 * 60, 400 * 24 * 60, -5, -2 * 24 * 60};
    const int away = m_dice.pick(minutes);
    note(fmt::format("stay away for {} minutes", away));
    m_robot.stayAway(TimeSpan::fromMinutes(away));
}

void Monkey::resize()
{
    // The first size stands twice, so it is drawn one time in three.
    static constexpr Window::Size sizes[] = {{640, 1120}, {640, 1120}, {450, 1000},
                                             {200, 350},  {1280, 720}, {300, 1400}};
    const auto [width, height] = m_dice.pick(sizes);
    note(fmt::format("resize to {}x{}", width, height));
    m_robot.resize(width, height);
}

void Monkey::type()
{
    // The two raw bytes are not valid UTF-8, and each fish takes two UTF-16 units.
    static constexpr const char* texts[] = {"ほし",        "a,b\tc",   "<size=999>", "🐟🐟🐟🐟🐟🐟🐟",
                                            "@Name${x}{}", "\xFF\xE3", " "};
    if (Keyboard* keyboard = Keyboard::active()) {
        note("type");
        keyboard->insert(m_dice.pick(texts));
    }
    m_robot.step();
}
