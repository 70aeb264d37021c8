// Hands the contacts of its node's body to handlers that the scene names.
#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

class PhysicsTrigger : public Component {
public:
    Action m_EventEnter, m_EventStay, m_EventExit;
    Ref<Node> m_Target; // the other side of the last contact

    void declare(Fields& fields) override;

private:
    void onCreated() override;
};
