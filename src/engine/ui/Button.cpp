/*
 * Turns pointer events into the button's actions, leaving the pressed state to Control.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

void Button::onPointerDown(const PointerEvent& event)
{
    Control::onPointerDown(event);
    if (isPressed())
        onDown.invoke(node());
}

void Button::onPointerUp(const PointerEvent& event)
{
    // Read first, because the base class clears it.
    const bool wasPressed = isPressed();
    Control::onPointerUp(event);
    if (wasPressed)
        onUp.invoke(node());
}

void Button::onPointerClick(const PointerEvent&)
{
    // Tested again, as it may have become unusable since the press.
    if (isUsable())
        onClick.invoke(node());
}

void Button::declare(Fields& fields)
{
    Control::declare(fields);
    FIELD(onClick);
    FIELD(onDown);
    FIELD(onUp);
}
