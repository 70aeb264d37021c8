/*
 * Turns one finger's touches into calls on the handlers of nodes. begin() picks the receiver of
 * the press and that of a drag, which may be different nodes; move() starts the drag once the
 * finger has gone far enough; end() settles between click and drag end. All of them share m_event,
 * which route() must fill in first.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIRoot.h"

namespace {

using Gesture = PointerHandler::Gesture;

constexpr float dragThreshold = 10; // stage units

std::vector<Ref<Component>> handlers(const Node& node, Gesture gesture)
{
    std::vector<Ref<Component>> found;
    for (Component* component : node.components()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component);
        if (handler && component->isActive() && handler->takes(gesture))
            found.emplace_back(component);
    }
    return found;
}

void send(const Ref<Node>& node, Gesture gesture, void (PointerHandler::*hook)(const PointerEvent&), PointerEvent event)
{
    // Null when no node took the gesture.
    if (!node)
        return;
    for (const Ref<Component>& component : handlers(*node, gesture))
        Engine::guard("touch", component.get(), [&] { (dynamic_cast<PointerHandler&>(*component).*hook)(event); });
}

} // namespace

Vec2 PointerEvent::in(const Node& node) const
{
    // Nodes under a UIRoot live in stage units; others are reached through the main camera, if
    // there is one.
    const Camera* camera = node.findInParents<UIRoot>() ? nullptr : Camera::main();
    return node.world().inverse().point(camera ? camera->screenToWorld(screen) : position);
}

// Only the front-most hit and its ancestors are asked. If none of them has a handler the result is
// null, even when a node behind would take the gesture.
Node* PointerRouter::receiver(Vec2 screenPoint, Gesture gesture)
{
    const std::vector<Ref<Node>> hits = Input::hitTest(screenPoint);
    Node* node = hits.empty() ? nullptr : hits.front().get();
    while (node && handlers(*node, gesture).empty())
        node = node->parent();
    return node;
}

void PointerRouter::turnWheel(Vec2 screenPoint, float notches)
{
    send(receiver(screenPoint, Gesture::Wheel), Gesture::Wheel, &PointerHandler::onWheel,
         {.screen = screenPoint, .position = Screen::get().toStage(screenPoint), .wheel = notches});
}

void PointerRouter::route(const Touch& touch)
{
    if (touch.phase == Touch::Phase::Began)
        m_finger = touch.id;
    // Once end() has cleared m_finger, fingers still down are ignored until a new touch begins.
    if (m_finger != touch.id)
        return;
    m_event.screen = touch.position;
    m_event.position = Screen::get().toStage(touch.position);
    m_event.delta = touch.delta / Screen::get().stageScale();
    if (touch.phase == Touch::Phase::Began)
        return begin();
    // A release that also moved counts as a move first, so it can still start a drag and thereby
    // rule out the click.
    if (!touch.isOver() || touch.delta != Vec2(0))
        move();
    if (touch.isOver())
        end(touch.phase == Touch::Phase::Cancelled);
}

void PointerRouter::begin()
{
    m_event.pressedAt = m_event.position;
    m_pressed = receiver(m_event.screen, Gesture::Press);
    m_dragged = receiver(m_event.screen, Gesture::Drag);
    m_dragging = false;
    send(m_pressed, Gesture::Press, &PointerHandler::onPointerDown, m_event);
}

void PointerRouter::move()
{
    if (!m_dragging && m_dragged && glm::distance(m_event.position, m_event.pressedAt) > dragThreshold) {
        m_dragging = true;
        // Another node takes over, so the pressed one gets its up now, and emptying m_pressed
        // spares it a second up or a click later. If one node has both roles it stays pressed
        // until end().
        if (m_pressed != m_dragged)
            send(std::exchange(m_pressed, {}), Gesture::Press, &PointerHandler::onPointerUp, m_event);
        send(m_dragged, Gesture::Drag, &PointerHandler::onDragBegin, m_event);
    }
    // The step that begins a drag sends its first onDrag too.
    if (m_dragging)
        send(m_dragged, Gesture::Drag, &PointerHandler::onDrag, m_event);
}

void PointerRouter::end(bool cancelled)
{
    m_finger.reset();
    // Decided before the up is sent, because that handler may change what lies under the finger.
    const bool clicked = !cancelled && !m_dragging && m_pressed == receiver(m_event.screen, Gesture::Press);
    send(m_pressed, Gesture::Press, &PointerHandler::onPointerUp, m_event);
    if (clicked)
        send(m_pressed, Gesture::Press, &PointerHandler::onPointerClick, m_event);
    if (m_dragging)
        send(m_dragged, Gesture::Drag, &PointerHandler::onDragEnd, m_event);
}
