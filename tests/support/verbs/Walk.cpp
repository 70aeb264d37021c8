/*
 * Walks the player by planning a way over a grid and then holding the on-screen stick along it, as
 * a finger would. findWay searches outwards from the feet and asks the physics what each cell
 * costs; follow steers along the result; travel repeats the two until the goal is met, a scene
 * takes the controls or no way is found. goTo, tryWalkTo and walkInto differ in their goal and
 * plan, and the other walking verbs build on them. An interruption is reported as false, or fails
 * the run where arriving is a must.
 */
#include "support/verbs/Walk.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/TextControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/JoystickController.h"
#include "game/stage/MapControl.h"
#include "game/stage/PlayerControl.h"
#include "game/stage/TouchController.h"
#include "game/ui/UIManager.h"

#include <queue>

namespace {

constexpr float bodyRadius = 0.22f;
constexpr float cell = 0.25f;
// A way leads through a trigger only when going round it would be longer by about this much.
constexpr float detourWorth = 25; // units walked to keep out of a trigger
// The grid has no edge of its own, so this ends the search for a goal that cannot be reached.
constexpr size_t mostCells = 1'000'000;
constexpr int mostPlans = 12;

enum class Outcome { Arrived, Interrupted, Stuck, NoWay };

bool interrupts(const Collider* collider)
{
    using enum EventObject::EventType;
    const EventObject* marker = collider->node().tryGet<EventObject>();
    if (!marker)
        return false;
    // The "Inside" spot of a house is left out because touching it only offers a button, which
    // enterHouse taps. Leaving takes no tap, so exits must be kept clear of.
    const bool isExit = collider->tag() == "BUILDING" && collider->name() != "Inside";
    return isExit || marker->m_Type == Unlock || marker->m_Type == Other;
}

// The extra cost of standing there; nothing where the figure does not fit.
std::optional<float> tollAt(Vec2 point)
{
    constexpr float margin = 0.12f;
    float toll = 0;
    // Looks 0.34 around the point. A solid within the body's 0.22 rules the cell out; one in the
    // margin beyond adds 0.125, which keeps ways a little off the walls. A trigger adds 25.
    for (Collider* collider : physics::overlapCircle(point, bodyRadius + margin)) {
        if (collider->blocks() && collider->touches(point, bodyRadius))
            return std::nullopt;
        toll += collider->blocks() ? cell / 2 : interrupts(collider) ? detourWorth : 0;
    }
    return toll;
}

// The finger, for as long as this lives.
class Stick {
public:
    explicit Stick(Robot& robot) : m_robot(robot)
    {
        // Free means that no part of the interface lies under the spot, so the press reaches the
        // stick and no button.
        const auto isFree = [](Vec2 p) { return Input::hitTest(Screen::get().fromStage(p)).empty(); };
        constexpr Vec2 spots[] = {{0, -60}, {0, 130}, {-230, 60}, {230, 60}, {-230, -230}, {230, -230}, {0, 300}};
        robot.waitUntil([&] { return std::ranges::any_of(spots, isFree); }, "a free spot to put the finger on", 10);
        m_centre = *std::ranges::find_if(spots, isFree);
        robot.press(m_centre);
    }

    void tilt(Vec2 way) // for one step
    {
        // Just short of the full radius, so a tilt of length 1 stays within the stick's range.
        Input::get().move(Screen::get().fromStage(m_centre + way * (JoystickController::radius * 0.995f)));
        m_robot.step();
    }

    // Must be called before the object goes, as its end does not lift the finger.
    void letGo()
    {
        m_robot.release();
        m_robot.step();
    }

private:
    Robot& m_robot;
    Vec2 m_centre{0};
};

Outcome follow(Robot& robot, const std::vector<Vec2>& way, const std::function<bool()>& isThere)
{
    constexpr float cornerCut = 0.2f, brakingDistance = 0.3f, exactly = 0.02f;
    Stick stick(robot);
    Outcome outcome = Outcome::Stuck;
    size_t next = 0;
    // One second of steps to reach the next point; after that the way counts as barred, and travel
    // plans again.
    for (int patience = Time::stepsPerSecond; patience > 0; --patience) {
        if (isThere() || !hasControl()) {
            // The goal is asked first, so a trigger that takes the controls at the moment of
            // arrival still counts as reached.
            outcome = isThere() ? Outcome::Arrived : Outcome::Interrupted;
            break;
        }
        const Vec2 feet = player().feet();
        // A point counts as passed within 0.2 + 0.125 = 0.325, more than a cell's width, so
        // corners are rounded and several points may go in one step.
        while (next + 1 < way.size() && glm::distance(feet, way[next]) < cornerCut + cell / 2) {
            ++next;
            patience = Time::stepsPerSecond;
        }
        const Vec2 gap = way[next] - feet;
        const bool last = next + 1 == way.size();
        // At the end of the way with the goal still unmet, perhaps because it has moved. The
        // outcome stays Stuck, which brings a new plan.
        if (last && glm::length(gap) < exactly)
            break;
        // Full tilt up to the last point, then slower within 0.3 of it: at a distance of 0.15 the
        // stick is tilted by half, so the player does not overshoot.
        stick.tilt(last ? moveTowards({0, 0}, gap / brakingDistance, 1) : normalized(gap));
    }
    stick.letGo();
    return outcome;
}

// It plans afresh whenever the way turns out to be barred, or the goal to have moved.
Outcome travel(Robot& robot, const std::function<std::optional<std::vector<Vec2>>()>& plan,
               const std::function<bool()>& isThere)
{
    if (!isThere())
        waitForControl(robot);
    for (int attempt = 0; attempt < mostPlans; ++attempt) {
        if (isThere())
            return Outcome::Arrived;
        const std::optional<std::vector<Vec2>> way = plan();
        if (!way)
            return Outcome::NoWay;
        // Only being stuck leads to another attempt; arriving and being interrupted are final.
        if (const Outcome outcome = follow(robot, *way, isThere); outcome != Outcome::Stuck)
            return outcome;
    }
    robot.fail(fmt::format("the player is stuck at ({:.2f}, {:.2f})", player().feet().x, player().feet().y));
}

bool arrived(Robot& robot, Outcome outcome, const std::string& goal)
{
    // Having no way is an error in the test's request and fails the run, while an interruption is
    // left to the caller.
    if (outcome == Outcome::NoWay)
        robot.fail(fmt::format("no way leads from ({:.2f}, {:.2f}) to {}", player().feet().x, player().feet().y, goal));
    return outcome == Outcome::Arrived;
}

void mustWalkInto(Robot& robot, Node& trigger)
{
    if (!walkInto(robot, trigger))
        robot.fail("the walk to " + trigger.path() + " was interrupted");
}

void waitOutDoor(Robot& robot, bool inside)
{
    // Without this, the waits below could start while the player still stands before the door.
    robot.waitUntil([&] { return !hasControl(); }, "the door to open");
    robot.wait(1.6f);
    robot.waitUntil([&] { return gameMain().m_IsInside == inside; }, "the other side of the door");
    // Gives up quietly after a second, since a scene may begin behind the door and keep the
    // controls.
    for (int left = Time::stepsIn(1); left > 0 && !hasControl(); --left)
        robot.step();
}

} // namespace

// The one measure of being free to move. follow asks it at every step, so whatever takes the
// controls away ends a walk as interrupted.
bool hasControl()
{
    return gameManager().m_Touch->m_State != TouchController::TouchState::Stop && !eventControl().m_IsEvent
        && ui().m_Main->isShown() && !gameMain().m_Text->m_CameraZoom;
}

void waitForControl(Robot& robot, float limitSeconds)
{
    robot.waitUntil(hasControl, "the controls", limitSeconds);
}

std::optional<std::vector<Vec2>> findWay(Vec2 from, const Place& isGoal, std::optional<Rect> near)
{
    using Cell = std::pair<int, int>;
    struct Visit {
        std::optional<float> toll;
        float cost = std::numeric_limits<float>::infinity();
        Cell from;
        bool settled = false;
    };
    const auto hash = [](Cell c) { return size_t(c.first) * 4099 + size_t(c.second); };
    const auto pointOf = [&](Cell c) { return from + Vec2(c.first, c.second) * cell; };
    // With a box given, the search leans towards it by straight distance. Without one the estimate
    // is 0 and it spreads by cost alone, as for goTo, whose goal is only a test.
    const auto estimate = [&](Vec2 p) { return near ? glm::distance(p, glm::clamp(p, near->min, near->max)) : 0; };

    std::unordered_map<Cell, Visit, decltype(hash)> visits(4096, hash);
    std::priority_queue<std::pair<float, Cell>, std::vector<std::pair<float, Cell>>, std::greater<>> open;
    const Cell start{0, 0};
    // The start costs nothing and is not put to the physics, so a player who is pressed against a
    // wall or stands in a trigger can still set off.
    visits[start] = {0, 0, start};
    open.push({0, start});
    while (!open.empty() && visits.size() < mostCells) {
        const Cell here = open.top().second;
        open.pop();
        Visit& visit = visits[here];
        // A cell is queued again whenever a cheaper way to it is found. The first time it comes
        // out is the cheapest, and later copies are skipped.
        if (std::exchange(visit.settled, true))
            continue;
        if (isGoal(pointOf(here))) {
            std::vector<Vec2> way{pointOf(here)};
            for (Cell c = here; c != start; c = visits[c].from)
                way.push_back(pointOf(visits[c].from));
            std::ranges::reverse(way);
            return way;
        }
        for (const auto& [dx, dy] : {Cell{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
            const Cell there{here.first + dx, here.second + dy};
            // The physics is asked once per cell, when it is first seen. Adding cells leaves
            // `visit` valid, since an unordered_map keeps references to its elements when it
            // grows.
            const auto [entry, isNew] = visits.try_emplace(there);
            Visit& neighbour = entry->second;
            if (isNew)
                neighbour.toll = tollAt(pointOf(there));
            if (!neighbour.toll)
                continue;
            // Only going into a trigger is dear, or the search would comb the world before it crossed one.
            const float toll = *neighbour.toll
                - (*visit.toll >= detourWorth && *neighbour.toll >= detourWorth ? detourWorth - cell : 0);
            // Three cells straight into a trigger cost 0.25 + 25 for the first and 0.25 + 0.25 for
            // each of the others, as 25 - 24.75 is left of their toll: 26.25 in all.
            const float cost = visit.cost + cell * glm::length(Vec2(dx, dy)) + toll;
            if (cost < neighbour.cost) {
                neighbour.cost = cost;
                neighbour.from = here;
                open.push({cost + estimate(pointOf(there)), there});
            }
        }
    }
    return std::nullopt;
}

bool goTo(Robot& robot, const Place& isGoal)
{
    // Unlike the other walks, this gives false also when no way exists, so a caller can try
    // another goal.
    const auto plan = [&] { return findWay(player().feet(), isGoal); };
    return travel(robot, plan, [&] { return isGoal(player().feet()); }) == Outcome::Arrived;
}

bool tryWalkTo(Robot& robot, Vec2 feet)
{
    // A point where the body does not fit can only be approached, so 0.3 is near enough there; a
    // free one must be met to 0.06.
    const float tolerance = physics::isBlocked(feet, bodyRadius) ? cell * 1.2f : 0.06f;
    const auto plan = [&] {
        auto way = findWay(
            player().feet(), [&](Vec2 p) { return glm::distance(p, feet) < cell * 1.2f; }, Rect{feet, feet});
        // The grid starts at the player's feet and seldom falls on the exact point, so that is
        // added as the last step.
        if (way)
            way->push_back(feet);
        return way;
    };
    const Outcome outcome = travel(robot, plan, [&] { return glm::distance(player().feet(), feet) < tolerance; });
    return arrived(robot, outcome, fmt::format("({:.2f}, {:.2f})", feet.x, feet.y));
}

void walkTo(Robot& robot, Vec2 feet)
{
    if (!tryWalkTo(robot, feet))
        robot.fail(fmt::format("the walk to ({:.2f}, {:.2f}) was interrupted", feet.x, feet.y));
}

bool walkInto(Robot& robot, Node& trigger)
{
    const Ref<Node> target = trigger;
    const Ref<Collider> shape = trigger.get<Collider>();
    const auto plan = [&] {
        // A trigger may reach only just beyond something solid, so the last step heads for its middle line.
        const Rect box = shape->bounds();
        // Half the length of the middle line, along the longer side: a box of 4 by 1 gives (1.5,
        // 0), and a square gives its centre alone. The box is read at each plan, so a trigger that
        // moves is followed.
        const Vec2 spine = (box.size() - std::min(box.size().x, box.size().y)) / 2.0f;
        auto way = findWay(
            player().feet(), [&](Vec2 p) { return shape->touches(p, bodyRadius + cell / 2); }, box);
        if (way)
            way->push_back(glm::clamp(way->back(), box.centre() - spine, box.centre() + spine));
        return way;
    };
    const auto isThere = [&] {
        // Either the physics reports the contact, or the feet are within 0.154 of the shape, well
        // inside the body's own radius.
        return player().body().isTouching(*target) || shape->touches(player().feet(), bodyRadius * 0.7f);
    };
    return arrived(robot, travel(robot, plan, isThere), trigger.path());
}

void faceTowards(Robot& robot, Vec2 point)
{
    const Vec2 to = point - player().feet();
    // The larger distance decides the direction, and equal ones count as vertical: (2, 2) gives
    // Up.
    face(robot,
         std::abs(to.x) > std::abs(to.y) ? (to.x > 0 ? CharaControl::MoveState::Right : CharaControl::MoveState::Left)
                                         : (to.y > 0 ? CharaControl::MoveState::Up : CharaControl::MoveState::Down));
    robot.step(2);
}

// People are met ahead of the player: one who came to stand beside them turns to them. Where the button then offers
// someone who stands close by instead, it goes round to a side of theirs from which they alone are ahead.
void walkUpTo(Robot& robot, std::string_view character)
{
    Node& marker = eventControl().GetCharaEvent(character).node();
    mustWalkInto(robot, marker);
    if (!player().body().isTouching(marker))
        faceTowards(robot, marker.position());
    // With nobody on offer this is false too, so only a wrong person sends the player round.
    const auto offersSomeoneElse = [&] { return gameMain().m_TextTarget && gameMain().m_TextTarget != &marker; };
    if (!offersSomeoneElse())
        return;
    std::vector<Vec2> sides;
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
        if (const Node* spot = marker.parent()->parent()->find(side))
            sides.push_back(spot->position());
    }
    std::ranges::sort(sides, {}, [](Vec2 spot) { return glm::distance(spot, player().feet()); });
    for (const Vec2 spot : sides) {
        // Sides without a way are passed over here, because tryWalkTo would fail the run for them.
        if (physics::isBlocked(spot, bodyRadius)
            || !findWay(
                player().feet(), [&](Vec2 p) { return glm::distance(p, spot) < cell * 1.2f; }, Rect{spot, spot}))
            continue;
        if (tryWalkTo(robot, spot))
            faceTowards(robot, marker.position());
        if (!offersSomeoneElse())
            return;
    }
}

void steer(Robot& robot, Vec2 tilt, float seconds)
{
    waitForControl(robot);
    Stick stick(robot);
    for (int left = Time::stepsIn(seconds); left > 0; --left)
        stick.tilt(tilt);
    stick.letGo();
}

void face(Robot& robot, CharaControl::MoveState direction)
{
    constexpr float barely = 0.04f;
    // So slight a tilt turns the figure while hardly moving it. One that faces the right way
    // already is left alone.
    if (player().m_Chara->m_Direction != direction)
        steer(robot, CharaControl::heading(direction) * barely, 0.2f);
}

void enterHouse(Robot& robot, std::string_view house)
{
    mustWalkInto(robot, gameMain().GetHouseObject(house)->child("Inside"));
    robot.tap("UIManager.OnBuildingOpen");
    waitOutDoor(robot, true);
}

void leaveHouse(Robot& robot)
{
    const auto& interiors = gameMain().m_Inside;
    const auto open = std::ranges::find_if(interiors, [](const Ref<MapControl>& map) { return map->node().isShown(); });
    if (open == interiors.end())
        robot.fail("the player is in no house");
    // Stepping on the exit is enough; no button is tapped, unlike on the way in.
    mustWalkInto(robot, (*open)->node().child("Outside"));
    waitOutDoor(robot, false);
}

void examine(Robot& robot, Node& marker)
{
    mustWalkInto(robot, marker);
    robot.tap("UIManager.OnTargetChecking");
}

void buyUnlock(Robot& robot, std::string_view name)
{
    mustWalkInto(robot, *gameMain().GetUnlockObject(name).at(0));
    robot.tap("UIManager.OnUnlockPopEnter");
    // The flag has the gate's own name, and it is what openGate asks for on a later call.
    robot.waitUntil([&] { return hasFlag(name); }, fmt::format("{} to open", name));
}
