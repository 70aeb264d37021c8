/*
 * Turns queued pointer reports into touches with a phase and a delta, once per input step. Press,
 * move, release, cancel and turnWheel only append to the queue; step drains it through accept, in
 * order, until a report has to wait. The first touch then goes to the router, or the wheel does
 * when there is no touch. hitTest lists what lies under a point, front to back.
 */
#include "engine/ui/Input.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldIndex.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UIRoot.h"

namespace {

bool isHit(const Node& node, const DrawState& state, Vec2 point)
{
    for (const Component* component : node.components()) {
        const auto* target = dynamic_cast<const HitTarget*>(component);
        // A node scaled to nothing has a zero determinant and no inverse, so it is passed over
        // before the point is taken into its space.
        if (target && state.touchable && component->isActive() && node.world().determinant() != 0
            && target->isHit(node.world().inverse().point(point)))
            return !state.clip || state.clip->contains(point);
    }
    return false;
}

// In the world, only the pictures of a control take touches: a speech bubble must not stop the stick.
void addWorldHits(Vec2 point, std::vector<Ref<Node>>& hits)
{
    for (const WorldIndex::Item& item : WorldIndex::get().backToFront({point, point})) {
        Node& node = item.drawable->node();
        if (node.findInParents<Control>() && isHit(node, item.state, point))
            hits.emplace_back(node);
    }
}

} // namespace

Input::Input() : m_router(std::make_unique<PointerRouter>()) {}
Input::~Input() = default;

void Input::press(Vec2 position, int finger)
{
    m_reports.push_back({Report::Kind::Press, finger, position});
}

void Input::move(Vec2 position, int finger)
{
    m_reports.push_back({Report::Kind::Move, finger, position});
}

void Input::release(Vec2 position, int finger)
{
    m_reports.push_back({Report::Kind::Release, finger, position});
}

void Input::cancel()
{
    m_reports.push_back({Report::Kind::Cancel});
}

void Input::turnWheel(Vec2 position, float notches)
{
    m_reports.push_back({Report::Kind::Wheel, 0, position, notches});
}

bool Input::wasPressed() const
{
    return !m_touches.empty() && m_touches.front().phase == Touch::Phase::Began;
}

bool Input::isHeld() const
{
    return !m_touches.empty() && !m_touches.front().isOver();
}

bool Input::wasReleased() const
{
    return !m_touches.empty() && m_touches.front().isOver();
}

std::vector<Ref<Node>> Input::hitTest(Vec2 screenPoint)
{
    std::vector<Ref<Node>> hits;
    if (const Camera* camera = Camera::main())
        addWorldHits(camera->screenToWorld(screenPoint), hits);
    const Vec2 point = Screen::get().toStage(screenPoint);
    UIRoot::visitBackToFront([&](Node& node, const DrawState& state) {
        if (isHit(node, state, point))
            hits.emplace_back(node);
    });
    // Both passes add from back to front, world first, so reversing puts the interface ahead of
    // the world.
    std::ranges::reverse(hits);
    return hits;
}

Node* Input::pressTarget(Vec2 screenPoint)
{
    return PointerRouter::receiver(screenPoint, PointerHandler::Gesture::Press);
}

void Input::step(Phase phase)
{
    if (phase != Phase::Input)
        return;
    // Finished touches stay listed for one step so that callers can see them end. They must go
    // before the loop below, which would turn them back into Still.
    std::erase_if(m_touches, [](const Touch& touch) { return touch.isOver(); });
    for (Touch& touch : m_touches) {
        touch.phase = Touch::Phase::Still;
        touch.delta = Vec2(0);
    }
    m_wheel = 0;
    // A refused report stays at the front and holds back those behind it. Press, move and release
    // queued together take two steps: the press shows alone, then the move and release are taken
    // in the next.
    while (!m_reports.empty() && accept(m_reports.front()))
        m_reports.pop_front();

    if (!m_touches.empty()) {
        m_position = m_touches.front().position;
        m_router->route(m_touches.front());
    } else if (m_wheel != 0) {
        PointerRouter::turnWheel(m_position, m_wheel);
    }
}

// False if the report must wait for the next step, because this one already shows a touch beginning or ending.
bool Input::accept(const Report& report)
{
    const auto isBusy = [](const Touch& touch) { return touch.phase == Touch::Phase::Began || touch.isOver(); };
    if (report.kind == Report::Kind::Cancel) {
        if (std::ranges::any_of(m_touches, isBusy))
            return false;
        for (Touch& touch : m_touches)
            touch.phase = Touch::Phase::Cancelled;
        return true;
    }

    const auto touch = std::ranges::find(m_touches, report.finger, &Touch::id);
    // Reports of an unlisted finger other than a press just move the pointer's position, as
    // hovering does. Wheel notches add up, but step uses them only while no touch is listed.
    if (touch == m_touches.end() || report.kind == Report::Kind::Wheel) {
        if (report.kind == Report::Kind::Press)
            m_touches.push_back({.id = report.finger, .position = report.position});
        m_position = report.position;
        m_wheel += report.notches;
        return true;
    }
    if (isBusy(*touch))
        return false;
    // Several moves in a step add up: from x 10 to 14 to 20 gives 4 + 6 = 10.
    touch->delta += report.position - std::exchange(touch->position, report.position);
    if (report.kind == Report::Kind::Release)
        touch->phase = Touch::Phase::Ended;
    else if (touch->delta != Vec2(0))
        touch->phase = Touch::Phase::Moved;
    return true;
}
