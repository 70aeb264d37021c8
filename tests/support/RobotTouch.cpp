// How the robot finds things on the screen and touches them.
#include "support/Robot.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRoot.h"
#include "platform/Keyboard.h"

namespace {

// A tap spans the step in press, one more here, and the step in release.
constexpr int stepsHeld = 2;
// Compared with the product of all the groups above a node, so 0.2 inside 0.2 makes 0.04 and
// counts as unseen.
constexpr float faintest = 0.05f;

// Compares from the end: for "Footer/Fish" the node itself must match "Fish" and its direct parent
// "Footer", while whatever lies above is free. The list must hold at least one name.
bool endsWith(const Node& node, std::span<const std::string> names)
{
    if (!text::matches(node.name(), names.back()))
        return false;
    return names.size() == 1 || (node.parent() && endsWith(*node.parent(), names.first(names.size() - 1)));
}

std::vector<Action::Call> callsOf(const Node& node)
{
    std::vector<Action::Call> calls;
    const auto add = [&](const Action& action) {
        calls.insert(calls.end(), action.calls().begin(), action.calls().end());
    };
    if (const Button* button = node.tryGet<Button>()) {
        for (const Action* action : {&button->onClick, &button->onDown, &button->onUp})
            add(*action);
    }
    if (const Toggle* toggle = node.tryGet<Toggle>())
        add(toggle->onChange);
    return calls;
}

bool namesHandler(const std::string& target)
{
    // A dot marks a handler, except in a label's text: "=1.5" looks for a label. A node whose name
    // has a dot therefore cannot be found by its path.
    return !target.starts_with('=') && text::contains(target, ".");
}

// The matchers hold their own copies of the target's parts, so they stay good after the target is
// gone.
std::function<bool(const Node&)> matcherFor(const std::string& target)
{
    if (target.starts_with('=')) {
        return [pattern = target.substr(1)](const Node& node) {
            const Label* label = node.tryGet<Label>();
            return label && text::matches(label->text(), pattern);
        };
    }
    if (!namesHandler(target))
        return [names = text::split(target, '/')](const Node& node) { return endsWith(node, names); };
    return [target](const Node& node) {
        return std::ranges::any_of(callsOf(node), [&](const Action::Call& call) {
            // "UIItem.OnTab" accepts the call with whatever argument, "UIItem.OnTab(Aqua)" that
            // one argument alone.
            return call.name == target || call.name + "(" + call.argument + ")" == target;
        });
    };
}

// A parent comes before its children in the result, and a hidden node cuts off everything below
// it.
void collect(Node& node, const std::function<bool(const Node&)>& matches, std::vector<Node*>& found)
{
    if (!node.isVisible())
        return;
    if (matches(node))
        found.push_back(&node);
    for (Node* child : node.children())
        collect(*child, matches, found);
}

std::vector<Node*> search(const std::vector<Node*>& roots, const std::string& target)
{
    std::vector<Node*> found;
    const auto matches = matcherFor(target);
    for (Node* root : roots)
        collect(*root, matches, found);
    return found;
}

std::vector<Node*> interfaceRoots()
{
    std::vector<Node*> roots;
    for (const UIRoot* root : UIRoot::backToFront()) {
        // A root inside another root is left out, because the search of the outer one passes
        // through it and would find its nodes twice. The look upwards begins at the parent, as the
        // node itself carries a UIRoot.
        if (!root->node().parent()->findInParents<UIRoot>())
            roots.push_back(&root->node());
    }
    return roots;
}

float opacityOf(const Node& node)
{
    const OpacityGroup* group = node.tryGet<OpacityGroup>();
    // Opacities multiply on the way up, and a node without a group counts as 1: 0.5 within 0.4
    // gives 0.2.
    return (group ? group->alpha() : 1) * (node.parent() ? opacityOf(*node.parent()) : 1);
}

void describe(const Node& node, int indent, int depth, std::string& lines)
{
    if (!node.isVisible())
        return;
    lines += fmt::format("{:{}}{} ({:.4g} {:.4g})", "", indent, node.name(), node.position().x, node.position().y);
    for (const Component* component : node.components())
        lines += " " + component->typeName();
    // Line breaks in a label are written out as \n, so that a node stays on one line of the
    // listing.
    if (const Label* label = node.tryGet<Label>())
        lines += " \"" + text::replace(label->text(), "\n", "\\n") + "\"";
    for (const Action::Call& call : callsOf(node))
        lines += " -> " + call.name;
    lines += '\n';
    // At depth 0 the node is still listed, but its children are not.
    for (const Node* child : depth > 0 ? node.children() : std::vector<Node*>())
        describe(*child, indent + 1, depth - 1, lines);
}

} // namespace

// The interface is searched first: the world is far larger, and has no controls.
std::vector<Node*> Robot::findAll(const std::string& target) const
{
    const std::vector<Node*> widgets = search(interfaceRoots(), target);
    // A handler that no widget calls gives an empty result without a walk through the world. For
    // other targets one match in the interface is enough to leave out the world's nodes of that
    // name.
    return widgets.empty() && !namesHandler(target)
        ? search({&Engine::get().keptRoot(), &Engine::get().sceneRoot()}, target)
        : widgets;
}

Node& Robot::waitFor(const std::string& target, float limitSeconds)
{
    waitUntil([&] { return sees(target); }, target, limitSeconds);
    // No step passes between the last look and this one, so there is a first node to return.
    return *findAll(target).front();
}

Vec2 Robot::centreOf(const Node& node)
{
    return node.world().point(node.rect().centre());
}

// An empty answer means that the node can be tapped; canTap rests on that. The first reason that
// applies is the one told.
std::string Robot::whyNotTappable(const Node& node) const
{
    if (!node.isVisible() || opacityOf(node) < faintest)
        return "it cannot be seen";
    // The centre alone decides, since that is where the finger goes; a node partly off the screen
    // can still be tapped.
    if (!Rect::around(Vec2(0), Screen::get().stageSize()).contains(centreOf(node)))
        return "it is off the screen";
    // A label or picture inside a control stands for that control, so its usability counts.
    const Control* control = node.findInParents<Control>();
    if (control && !control->isUsable())
        return "it is disabled";
    const Vec2 point = Screen::get().fromStage(centreOf(node));
    const std::vector<Ref<Node>> hits = Input::hitTest(point);
    if (hits.empty())
        return "it takes no touches";
    // With a control, the press has to arrive at that very control. Without one, it is enough that
    // the topmost hit lies inside the node or around it.
    const bool reached = control ? Input::pressTarget(point) == &control->node()
                                 : hits.front()->isInside(node) || node.isInside(*hits.front());
    return reached ? "" : "it is under " + hits.front()->path();
}

bool Robot::canTap(const Node& node) const
{
    return whyNotTappable(node).empty();
}

Node* Robot::tappable(const std::string& target) const
{
    // Nodes that match but are covered or disabled are passed over, so one of several with the
    // same name can still be tapped.
    for (Node* node : search(interfaceRoots(), target)) {
        if (canTap(*node))
            return node;
    }
    return nullptr;
}

void Robot::tap(const std::string& target, float limitSeconds)
{
    if (tapOnceStill([&] { return tappable(target); }, limitSeconds))
        return;
    // After the time is up the search is made anew to find a reason, and this time it may find a
    // node in the world, which tappable does not look at.
    const std::vector<Node*> found = findAll(target);
    fail(fmt::format("cannot tap {}: {}", target,
                     found.empty() ? "nothing like that is shown" : whyNotTappable(*found.front())));
}

void Robot::tap(Node& target, float limitSeconds)
{
    // Steps pass while waiting and the node may be destroyed in them, so it is held by a Ref and
    // its path is noted beforehand for the message.
    const Ref<Node> node = target;
    const std::string path = target.path();
    if (!tapOnceStill([&] { return node && canTap(*node) ? node.get() : nullptr; }, limitSeconds))
        fail(fmt::format("cannot tap {}: {}", path, node ? whyNotTappable(*node) : "it is gone"));
}

// Something that only bobs counts as still.
bool Robot::tapOnceStill(const std::function<Node*()>& candidate, float limitSeconds)
{
    constexpr float slowEnough = 1.5f; // stage units a step
    std::optional<Vec2> before;
    // Stillness takes two looks with a step between them, hence the one added: even with a limit
    // of 0 there are two looks, and a control at rest is tapped at the second.
    for (int left = Time::stepsIn(limitSeconds) + 1; left >= 0; --left, step()) {
        const Node* node = candidate();
        const std::optional<Vec2> now = node ? std::optional(centreOf(*node)) : std::nullopt;
        if (now && before && glm::distance(*now, *before) < slowEnough) {
            tapAt(*now);
            return true;
        }
        // A look without a candidate empties this, so the comparison starts over when one appears
        // again.
        before = now;
    }
    return false;
}

void Robot::tapAt(Vec2 point)
{
    press(point);
    step(stepsHeld - 1);
    release();
}

void Robot::press(Vec2 point)
{
    // The place is remembered in stage units, because release lifts the finger where it was last.
    Input::get().press(Screen::get().fromStage(m_finger = point));
    step();
}

void Robot::moveTo(Vec2 point)
{
    Input::get().move(Screen::get().fromStage(m_finger = point));
    step();
}

void Robot::release()
{
    Input::get().release(Screen::get().fromStage(m_finger));
    step();
}

// The finger rests before it lifts, so that a list does not coast on.
void Robot::drag(Vec2 from, Vec2 to, float seconds)
{
    press(from);
    // At least one move is made, even for 0 seconds, so the division below holds and the last move
    // lands exactly on "to". At 0.3 s there are 18 moves.
    const int steps = std::max(1, Time::stepsIn(seconds));
    for (int i = 1; i <= steps; ++i)
        moveTo(glm::mix(from, to, float(i) / float(steps)));
    wait(0.2f);
    release();
}

void Robot::scrollTo(Node& target)
{
    const Ref<Node> node = target;
    const Ref<ScrollView> list = target.findInParents<ScrollView>();
    constexpr int mostDrags = 300;
    // A node that is in no list skips the loop and returns without failing.
    for (int drags = 0; list && drags < mostDrags; ++drags) {
        const Rect window = list->node().world().bounds(list->node().rect());
        // Taking 20 units off the size leaves a margin of 10 at each edge, so the centre does not
        // stop right at the border.
        if (Rect::around(window.centre(), window.size() - 20.0f).contains(centreOf(*node)))
            return;
        const Vec2 reach = window.size() * 0.35f;
        // Half the distance is taken because the drag runs from one side of the middle to the
        // other. With a window 400 high and a target 100 away, the pull is 50 and the finger
        // travels 100; the limit of 0.35 allows at most 280 in one drag.
        const Vec2 pull = glm::clamp((window.centre() - centreOf(*node)) / 2.0f, -reach, reach);
        drag(window.centre() - pull, window.centre() + pull);
        // The next round measures positions, which mean little while the list is still moving.
        waitUntil([&] { return !list->isMoving(); }, "the list to stop");
    }
    if (list)
        fail("cannot scroll to " + node->path());
}

void Robot::type(const std::string& text)
{
    // This tap waits for the keyboard to be up, so there is an active one to insert into
    // afterwards.
    tap("Keyboard.clear");
    Keyboard::active()->insert(text);
    tap("Keyboard.confirm");
    step();
}

std::string Robot::tree(const std::string& target, int depth) const
{
    std::string lines;
    // With no target the listing covers the interface and leaves out the world.
    for (const Node* root : target.empty() ? interfaceRoots() : findAll(target))
        describe(*root, 0, depth, lines);
    return lines;
}
