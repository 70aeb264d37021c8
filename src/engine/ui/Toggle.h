// A control that a tap switches on and off, showing one node or another. Toggles that name the same group node act
// as tabs: a tap switches one on and the others off.
#pragma once

#include "engine/ui/Control.h"

class Toggle : public Control {
public:
    Toggle() : Control(Feedback::Squash) {}

    Action onChange; // with the new value; only a tap calls it

    bool isOn() const { return m_on; }
    void setOn(bool on);

    void onPointerClick(const PointerEvent& event) override;
    void declare(Fields& fields) override;

protected:
    void onCreated() override { showState(); }

private:
    void showState();

    bool m_on = false;
    Ref<Node> m_onNode, m_offNode, m_group;
};
