/*
 * Runs a state machine whose states may each have a clip, tied to the nodes through a ClipBinding.
 * A step first lets waiting triggers move the machine, then moves the present clip on, poses the
 * nodes, sends events and, at the clip's end, enters the state's `next`. Bindings and states share
 * their index, so `m_state` serves for both.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Fields.h"

void Animator::declare(Fields& fields)
{
    fields.add("states", m_machine);
    fields.add("speed", m_speed);
}

void Animator::onCreated()
{
    bindClips();
}

void Animator::onEnabled()
{
    wake();
}

void Animator::onDisabled()
{
    reset();
}

const StateMachine& Animator::machine() const
{
    if (!m_machine.machine)
        fail("the animator of {} has no states", node().path());
    return *m_machine.machine;
}

// A state without a clip gets an empty place, which keeps the two lists in step. A second call
// adds nothing.
void Animator::bindClips()
{
    while (m_bindings.size() < machine().states.size()) {
        const Clip* clip = machine().states[m_bindings.size()].clip;
        m_bindings.push_back(clip ? std::optional(ClipBinding(*clip, node())) : std::nullopt);
    }
}

void Animator::setTrigger(std::string_view trigger)
{
    if (!machine().knows(trigger))
        fail("the animator \"{}\" has no trigger \"{}\"", machine().name, trigger);
    if (!contains(m_triggers, trigger))
        m_triggers.emplace_back(trigger);
    wake();
}

void Animator::resetTrigger(std::string_view trigger)
{
    std::erase(m_triggers, trigger);
}

void Animator::setSpeed(float speed)
{
    m_speed = speed;
    wake();
}

void Animator::reset()
{
    m_triggers.clear();
    m_state = 0;
    m_time = 0;
    m_ended = false;
}

void Animator::rebind()
{
    reset();
    for (auto& binding : m_bindings) {
        if (binding)
            binding->restore();
    }
    wake();
}

const std::string& Animator::state() const
{
    return machine().states[size_t(m_state)].name;
}

float Animator::normalizedTime() const
{
    const Clip* clip = machine().states[size_t(m_state)].clip;
    return clip && clip->length > 0 ? float(m_time / clip->length) : 0;
}

bool Animator::isBusy() const
{
    if (m_speed == 0 || m_bindings.empty())
        return false;
    return !m_triggers.empty() || (m_bindings[size_t(m_state)] && !m_ended);
}

void Animator::enter(int state)
{
    auto& left = m_bindings[size_t(m_state)];
    auto& entered = m_bindings[size_t(state)];
    m_state = state;
    m_time = 0;
    m_ended = false;
    // `keepsPose` belongs to the state being entered. Restoring comes before the new pose, or it
    // would overwrite what both clips drive.
    if (left && !machine().states[size_t(state)].keepsPose)
        left->restore();
    if (entered) {
        entered->findLateTargets();
        entered->pose(0);
    }
}

bool Animator::takeTrigger()
{
    // The oldest trigger that the present state can use wins, and the others stay. With A and B
    // waiting where only B leads on, B is taken, and `settle` then tries A from the new state.
    for (auto trigger = m_triggers.begin(); trigger != m_triggers.end(); ++trigger) {
        const int state = machine().destination(m_state, *trigger);
        if (state == StateMachine::none)
            continue;
        m_triggers.erase(trigger);
        if (state != m_state)
            enter(state);
        return true;
    }
    return false;
}

void Animator::settle()
{
    while (takeTrigger()) {}
}

void Animator::advance()
{
    settle();
    // Posing and events can run code that resets the animator. That also clears `m_ended`, so the
    // `next` of the old state is then not followed.
    const int state = m_state;
    auto& binding = m_bindings[size_t(state)];
    if (!binding || m_ended)
        return;

    const double from = m_time;
    m_ended = binding->clip().step(m_time, m_speed);
    const double to = m_time;
    binding->pose(to);
    binding->sendEvents(from, to, from == 0);

    const int next = machine().states[size_t(state)].next;
    if (m_ended && next != StateMachine::none)
        enter(next);
}
