// Passes presses, releases and clicks on to handlers, and leaves drags to the list that it is in.
// It takes no hits of its own: put it on a widget that does.
#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Pointer.h"

class ScrollEventTrigger : public Component, public PointerHandler {
public:
    Action m_EventPointerDown, m_EventPointerUp, m_EventPointerClick;

    void onPointerDown(const PointerEvent&) override { m_EventPointerDown.invoke(node()); }
    void onPointerUp(const PointerEvent&) override { m_EventPointerUp.invoke(node()); }
    void onPointerClick(const PointerEvent&) override { m_EventPointerClick.invoke(node()); }

    void declare(Fields& fields) override
    {
        FIELD(m_EventPointerDown);
        FIELD(m_EventPointerUp);
        FIELD(m_EventPointerClick);
    }
};
