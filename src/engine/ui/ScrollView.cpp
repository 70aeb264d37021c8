/*
 * Scrolls by moving the content node; the offset is not stored but read back from where the
 * content stands. A drag sets the offset directly and leaves a velocity behind, the wheel leaves a
 * distance to travel, and onUpdate() spends both and pulls any overshoot back. scrollTo() cancels
 * the two motions and stays within the range. Speeds count per step, not per second.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

namespace {

// Speeds are in stage units a step.
constexpr float friction = 0.955f, frictionBeyondEnd = 0.6f, restingSpeed = 0.15f;
constexpr float springBack = 0.2f, pullBeyondEnd = 0.35f;
constexpr float wheelNotch = 110, wheelEase = 0.25f;
constexpr float thumbInset = 8, shortestThumb = 48;

Rect boundsInParent(const Node& node)
{
    return Affine::from(node.localPosition(), 0, node.scale()).bounds(node.rect());
}

} // namespace

// Compares the content's bounds with this node's own rectangle, so the content must be a direct
// child. With the window's top at 200 and the content's at 350 the offset is 150.
float ScrollView::offset() const
{
    const Rect window = node().rect(), inside = boundsInParent(content());
    return m_horizontal ? window.min.x - inside.min.x : inside.max.y - window.max.y;
}

float ScrollView::range() const
{
    const Vec2 excess = boundsInParent(content()).size() - node().size();
    return std::max(m_horizontal ? excess.x : excess.y, 0.0f);
}

float ScrollView::overshoot() const
{
    // With a range of 300, an offset of 330 gives 30 and one of -20 gives -20.
    return offset() - std::clamp(offset(), 0.0f, range());
}

bool ScrollView::isMoving() const
{
    return m_dragging || m_velocity != 0 || std::abs(m_wheelTravel) > 0 || std::abs(overshoot()) > restingSpeed;
}

float ScrollView::normalizedPosition() const
{
    // Content that fits counts as being at the start, which is 1 for a vertical view.
    const float share = range() > 0 ? clamp01(offset() / range()) : 0;
    return m_horizontal ? share : 1 - share;
}

void ScrollView::setNormalizedPosition(float position)
{
    Layout::arrangeAll(); // rows added in this step count
    scrollTo(range() * (m_horizontal ? position : 1 - position));
}

void ScrollView::reveal(const Node& inside)
{
    Layout::arrangeAll();
    const Rect window = node().rect(), wanted = (node().world().inverse() * inside.world()).bounds(inside.rect());
    // At most one term counts if the node fits the window: for a window from -100 to 100 and a row
    // from -160 to -120 the shift is 60 upwards.
    const Vec2 shift = glm::max(window.min - wanted.min, Vec2(0)) + glm::min(window.max - wanted.max, Vec2(0));
    scrollTo(offset() + along(shift));
}

void ScrollView::setOffset(float to)
{
    const float change = to - offset();
    if (change != 0)
        content().setAnchoredPosition(content().anchoredPosition()
                                      + (m_horizontal ? Vec2(-change, 0) : Vec2(0, change)));
}

void ScrollView::scrollTo(float to)
{
    m_velocity = m_wheelTravel = 0;
    setOffset(std::clamp(to, 0.0f, range()));
}

void ScrollView::onDragBegin(const PointerEvent& event)
{
    m_dragging = true;
    m_velocity = m_wheelTravel = 0;
    // Offset minus finger position, so the content follows the finger without a jump. The finger
    // is measured in the view, because the content itself moves.
    m_grip = offset() - along(event.in(node()));
}

void ScrollView::onDrag(const PointerEvent& event)
{
    const float before = offset(), wanted = m_grip + along(event.in(node()));
    const float held = std::clamp(wanted, 0.0f, range());
    // Beyond an end only part of the pull counts: with a range of 300, a wanted 340 becomes 314.
    setOffset(held + (wanted - held) * pullBeyondEnd);
    // Averaged with the earlier speed; a finger held still halves it every step, so letting go
    // then hardly throws the content.
    m_velocity = (m_velocity + offset() - before) / 2;
}

void ScrollView::onWheel(const PointerEvent& event)
{
    m_velocity = 0;
    // Notches add up on the target, not on the current offset. At 250 of 300, a notch of -1 aims
    // at 360, is held to 300 and leaves 50 to travel.
    m_wheelTravel = std::clamp(offset() + m_wheelTravel - event.wheel * wheelNotch, 0.0f, range()) - offset();
}

void ScrollView::onUpdate()
{
    placeThumb();
    if (m_dragging)
        return;
    // The last stretch below one unit is taken whole, so the motion ends instead of creeping
    // closer forever.
    const auto eased = [](float distance, float share) { return std::abs(distance) < 1 ? distance : distance * share; };
    const float beyond = overshoot(), wheelStep = eased(m_wheelTravel, wheelEase);
    m_wheelTravel -= wheelStep;
    m_velocity *= beyond == 0 ? friction : frictionBeyondEnd;
    if (std::abs(m_velocity) < restingSpeed)
        m_velocity = 0;
    setOffset(offset() + m_velocity + wheelStep - eased(beyond, springBack));
}

void ScrollView::onDisabled()
{
    // The router skips inactive components, so onDragEnd() might not arrive and the view would
    // stay in its dragging state.
    m_dragging = false;
    m_velocity = m_wheelTravel = 0;
}

void ScrollView::placeThumb()
{
    if (!m_thumb)
        return;
    m_thumb->setShown(range() > 1);
    if (!m_thumb->isShown())
        return;
    const int axis = m_horizontal ? 0 : 1;
    const float window = node().size()[axis], track = window - 2 * thumbInset;
    Vec2 size = m_thumb->size(), position = m_thumb->localPosition();
    // The thumb takes the window's share of the content: a window of 400 with a range of 400 has a
    // track of 384 and a thumb of 192.
    size[axis] = std::max(track * window / (window + range()), shortestThumb);
    position[axis] = node().rect().centre()[axis] + (normalizedPosition() - 0.5f) * (track - size[axis]);
    m_thumb->setSize(size);
    m_thumb->setLocalPosition(position);
}

void ScrollView::declare(Fields& fields)
{
    fields.add("content", m_content);
    fields.add("thumb", m_thumb, Fields::Need::Optional);
    fields.add("horizontal", m_horizontal);
}
