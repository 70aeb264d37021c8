/*
 * Keeps the pressed state of a control and turns it into a look: pointer events set the flag and
 * the frame of release, and apply reads them to tint, grey or nudge the draw state.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace {

constexpr float squash = 0.06f, mostSquash = 14; // a fraction of the size; stage units for a wide control
constexpr float sink = 3, darkening = 0.13f;
constexpr float reboundSteps = 12;

} // namespace

bool Control::isUsable() const
{
    return isActive() && m_interactable && DrawState::of(node()).interactable;
}

bool Control::isHit(Vec2 localPoint) const
{
    const Rect rect = node().rect();
    return Rect{rect.min - m_reach, rect.max + m_reach}.contains(localPoint);
}

void Control::onPointerDown(const PointerEvent&)
{
    m_pressed = isUsable();
}

void Control::onPointerUp(const PointerEvent&)
{
    // A lift without a press must not start the rebound.
    if (std::exchange(m_pressed, false))
        m_releasedAt = Time::frame();
}

void Control::onDisabled()
{
    // Cleared so that no old press or rebound shows when it is enabled again.
    m_pressed = false;
    m_releasedAt.reset();
}

// 1 while held. Let go, it springs a little past 0 and settles.
float Control::pressDepth() const
{
    if (m_pressed)
        return 1;
    const float t = m_releasedAt ? float(Time::frame() - *m_releasedAt) / reboundSteps : 1;
    // With 12 steps the depth is 0 at frame 4, -1/3 at frame 8 and 0 again from frame 12.
    return t < 1 ? (1 - t) * std::cos(t * 1.5f * std::numbers::pi_v<float>) : 0;
}

void Control::apply(DrawState& state) const
{
    if (!m_interactable && m_disabledBrightness) {
        const float light = *m_disabledBrightness;
        state.tint = state.tint * Color{light, light, light};
        return;
    }
    if (!m_interactable && m_greyWhenDisabled)
        state.grey = true;
    // Covers only the time held; the usual rebound can still follow on release.
    if (m_pressed && m_pressedBrightness) {
        const float light = *m_pressedBrightness;
        state.tint = state.tint * Color{light, light, light};
        return;
    }
    const float depth = pressDepth();
    if (depth == 0 || m_feedback == Feedback::None)
        return;
    // The depth dips below 0 in the rebound, which would brighten the control without the clamp.
    const float light = 1 - darkening * std::max(depth, 0.0f);
    state.tint = state.tint * Color{light, light, light};
    if (m_feedback != Feedback::Squash)
        return;
    // A width of 400 shrinks by 14 / 400 = 0.035 rather than 0.06; the floor of 1 avoids dividing
    // by zero.
    const float scale = 1 - depth * std::min(squash, mostSquash / std::max(node().size().x, 1.0f));
    const Vec2 centre = node().world().point(node().rect().centre());
    const Vec2 drop = node().world().direction({0, -sink * depth});
    // The shift by centre * (1 - scale) keeps the centre in place while scaling.
    state.nudge = state.nudge * Affine::from(centre * (1 - scale) + drop, 0, Vec2(scale));
}

void Control::declare(Fields& fields)
{
    fields.add("interactable", m_interactable);
    fields.add("feedback", m_feedback);
    fields.add("greyWhenDisabled", m_greyWhenDisabled);
    fields.add("reach", m_reach);
}
