/*
 * Subscribes to the enter, stay and exit events of the body and passes each on to its own Action.
 */
#include "game/stage/PhysicsTrigger.h"

#include "engine/physics/Body.h"
#include "engine/scene/Fields.h"

void PhysicsTrigger::declare(Fields& fields)
{
    FIELD(m_EventEnter);
    FIELD(m_EventStay);
    FIELD(m_EventExit);
}

void PhysicsTrigger::onCreated()
{
    const auto relay = [this](Event<Node&>& contact, const Action& handlers) {
        contact.subscribe(*this, [this, &handlers](Node& other) {
            // The handlers receive only this node, so m_Target must be set before they run;
            // PlayerControl reads the other side from it.
            m_Target = other;
            handlers.invoke(node());
        });
    };
    Body& body = node().get<Body>();
    relay(body.entered, m_EventEnter);
    relay(body.stayed, m_EventStay);
    relay(body.exited, m_EventExit);
}
