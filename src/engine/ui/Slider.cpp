/*
 * Maps the pointer's place in the node's rectangle to a value from 0 to 1 and shows it by a fill
 * and a handle, both optional. A press acts as a first drag, so the value jumps to the finger.
 * setValue() itself is silent; onChange comes from onDrag().
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

void Slider::setValue(float value)
{
    // A rectangle without size can make onDrag() divide 0 by 0.
    m_value = std::isnan(value) ? 0 : clamp01(value);
    if (m_fill)
        m_fill->setFill(m_value);
    if (m_handle) {
        Vec2 anchor(0.5f);
        // The flag serves as the index: 0 is x, 1 is y.
        anchor[m_vertical] = m_value;
        m_handle->setAnchors({anchor, anchor});
        m_handle->setAnchoredPosition(Vec2(0));
    }
}

Image* Slider::fillImage() const
{
    return m_fill.get();
}

void Slider::onPointerDown(const PointerEvent& event)
{
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onPointerUp(const PointerEvent& event)
{
    // Read first, since the base call may end the press.
    const bool wasPressed = isPressed();
    Control::onPointerUp(event);
    if (wasPressed)
        onRelease.invoke(node(), fmt::format("{}", m_value));
}

void Slider::onDrag(const PointerEvent& event)
{
    if (!isPressed())
        return;
    const Rect rect = node().rect();
    const float before = m_value;
    setValue(((event.in(node()) - rect.min) / rect.size())[m_vertical]);
    if (m_value != before)
        onChange.invoke(node(), fmt::format("{}", m_value));
}

void Slider::declare(Fields& fields)
{
    Control::declare(fields);
    fields.add("value", m_value);
    fields.add("vertical", m_vertical);
    fields.add("fill", m_fill, Fields::Need::Optional);
    fields.add("handle", m_handle, Fields::Need::Optional);
    FIELD(onChange);
    FIELD(onRelease);
    HANDLER(step);
}
