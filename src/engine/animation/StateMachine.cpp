/*
 * Turns an animator's XML element into states and transitions that refer to states by index, and
 * answers where a trigger leads. read() goes through the children twice: it collects the states
 * first and resolves names to indices afterwards, so an element may name a state that comes later
 * in the file. Mistakes in the content are reported through reject() at the element concerned.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/ClipLibrary.h"
#include "engine/assets/Markup.h"
#include "engine/scene/Fields.h"

namespace {

// Trims only the name it looks for, which lets a list be written as "idle, walk".
int stateNamed(const StateMachine& machine, std::string_view name, const Markup& element)
{
    const auto found = std::ranges::find(machine.states, text::trim(name), &StateMachine::State::name);
    if (found == machine.states.end())
        element.reject(fmt::format("there is no state \"{}\"", name));
    return int(found - machine.states.begin());
}

StateMachine::State readState(const Markup& element)
{
    element.allowOnly({"name", "clip", "on", "from", "then", "keep"});
    StateMachine::State state{element.require("name")};
    // A fault from the clip lookup or the field parser is reported again with this element's file
    // and line.
    try {
        if (const std::string* clip = element.find("clip"))
            state.clip = &ClipLibrary::get().clip(*clip);
        parseField(element.get("keep", "false"), state.keepsPose);
    } catch (const Fault& fault) {
        element.reject(fault.what());
    }
    if (element.find("then") && (!state.clip || state.clip->wrap != Clip::Wrap::Once))
        element.reject("\"then\" needs a clip that ends");
    return state;
}

void readTransitions(StateMachine& machine, const Markup& element, int to)
{
    std::vector<int> from;
    if (const std::string* names = element.find("from")) {
        for (const std::string& name : text::split(*names, ','))
            from.push_back(stateNamed(machine, name, element));
    }
    // Each trigger gets its own transition, so "hit, fall" makes two with the same origins and
    // target. A state that gives "from" without "on" is rejected here.
    for (const std::string& trigger : text::split(element.require("on"), ','))
        machine.transitions.push_back({std::string(text::trim(trigger)), from, to});
}

} // namespace

StateMachine StateMachine::read(const Markup& element)
{
    element.allowOnly({"name"});
    StateMachine machine{element.require("name")};
    for (const Markup& child : element.children) {
        if (child.name == "transition")
            continue;
        if (child.name != "state")
            child.reject("expected <state> or <transition>");
        if (std::ranges::count(machine.states, child.require("name"), &State::name) > 0)
            child.reject("there is a state of this name already");
        machine.states.push_back(readState(child));
    }
    if (machine.states.empty())
        element.reject("an animator needs a state");

    for (const Markup& child : element.children) {
        if (child.name == "transition") {
            child.allowOnly({"on", "from", "to"});
            readTransitions(machine, child, stateNamed(machine, child.require("to"), child));
            continue;
        }
        const int state = stateNamed(machine, child.require("name"), child);
        if (const std::string* next = child.find("then"))
            machine.states[size_t(state)].next = stateNamed(machine, *next, child);
        if (child.find("on") || child.find("from"))
            readTransitions(machine, child, state);
    }
    return machine;
}

int StateMachine::destination(int from, std::string_view trigger) const
{
    // The first match in file order wins. If "hit" leads from state 0 to 1 and a later "hit" from
    // anywhere to 2, state 0 goes to 1 and the rest to 2; in the opposite order, state 0 would go
    // to 2 as well.
    for (const Transition& transition : transitions) {
        if (transition.trigger == trigger && (transition.from.empty() || contains(transition.from, from)))
            return transition.to;
    }
    return none;
}

bool StateMachine::knows(std::string_view trigger) const
{
    // Tells an unknown trigger from one that leads nowhere from the current state; destination()
    // gives none for both.
    return std::ranges::count(transitions, trigger, &Transition::trigger) > 0;
}
