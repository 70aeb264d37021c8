/*
 * Moves targetObj by mouse events while a finger is down and by its own speed afterwards. A press
 * becomes a drag once it has gone far enough; each drag step leaves a speed in loopMovementY,
 * which onUpdate spends when the finger is gone. Out of range, a spring towards the nearest limit
 * replaces that speed.
 */
#include "game/ui/Scroll.h"

#include "engine/scene/Fields.h"
#include "shell/pointer/MyClickManager.h"

namespace {

constexpr float dragStart = 11, springShare = 0.125f, friction = 0.92f, slowest = 0.2f;

} // namespace

void Scroll::onEnabled()
{
    using enum MouseEventType;
    MyClickManager& clicks = MyClickManager::Instance();
    clicks.addEventListener(MOUSE_DOWN, node(), std::bind_front(&Scroll::OnTouchBegin, this));
    clicks.addEventListener(MOUSE_MOVE, node(), std::bind_front(&Scroll::OnTouchMove, this));
    for (const MouseEventType end : {MOUSE_UP, MOUSE_OUT})
        clicks.addEventListener(end, node(), [this](const MouseEvent&) { m_finger = Finger::Idle; });
}

void Scroll::onDisabled()
{
    // The listeners go away here, so no release would reach them to end a drag.
    m_finger = Finger::Idle;
    MyClickManager::Instance().removeEventListener(node());
}

void Scroll::OnTouchBegin(const MouseEvent& event)
{
    m_finger = Finger::Pressed;
    click_Y = event.y;
    loopMovementY = 0;
    // A new press stops both the glide and the spring.
    m_springTarget.reset();
}

void Scroll::OnTouchMove(const MouseEvent& event)
{
    if (m_finger == Finger::Pressed && std::abs(event.y - click_Y) >= dragStart)
        m_finger = Finger::Dragging;
    if (m_finger != Finger::Dragging)
        return;
    // click_Y stays at the press until the drag starts, so the first step makes up the whole way:
    // pressed at 100 and now at 112, the panel moves 12 at once.
    const float step = event.y - std::exchange(click_Y, event.y);
    loopMovementY = moveTo(y() + step) ? step / 2 : 0;
}

void Scroll::onUpdate()
{
    if (m_finger != Finger::Idle)
        return;
    if (const float rest = std::clamp(y(), MIN_Y, MAX_Y); rest != y() && !m_springTarget) {
        m_springTarget = rest;
        // From -40 with a limit of 0 the speed is 5, and friction makes the first step 4.6.
        loopMovementY = (rest - y()) * springShare;
    }
    if (loopMovementY != 0)
        coast();
}

void Scroll::coast()
{
    loopMovementY *= friction;
    const bool arrives = m_springTarget && std::abs(*m_springTarget - y()) <= std::abs(loopMovementY);
    if (!arrives && std::abs(loopMovementY) >= slowest) {
        moveTo(y() + loopMovementY);
        return;
    }
    // Within one step of its target, or too slow to go on, the panel lands exactly on the target;
    // without one it stays where it is.
    moveTo(std::exchange(m_springTarget, std::nullopt).value_or(y()));
    loopMovementY = 0;
}

bool Scroll::moveTo(float y)
{
    const float allowed = std::clamp(y, MIN_Y - OUTER_Y, MAX_Y + OUTER_Y);
    targetObj->setLocalY(allowed);
    return allowed == y;
}

void Scroll::declare(Fields& fields)
{
    FIELD(targetObj);
    FIELD(MIN_Y);
    FIELD(MAX_Y);
    FIELD(OUTER_Y);
}
