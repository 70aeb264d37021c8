/*
 * Runs the calls of a control's action and builds actions from them. invoke picks the argument for
 * each call and passes it to the handler under Engine::guard; send fills a temporary Action from
 * the handlers a node's components declare and invokes that. rebound points the named calls at
 * other objects for a clone.
 */
#include "engine/scene/Action.h"

#include "base/Number.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

bool ActionArgument::asBool() const
{
    return number::toBool(text);
}
int ActionArgument::asInt() const
{
    return number::toInt(text);
}
float ActionArgument::asFloat() const
{
    return number::toFloat(text);
}

void Action::listen(Component& owner, std::function<void()> listener)
{
    std::erase_if(m_calls, [](const Call& call) { return !call.target; });
    m_calls.push_back({owner, {}, [listener = std::move(listener)](Component&, const ActionArgument&) { listener(); }});
}

void Action::invoke(Node& sender, const std::string& value) const
{
    // The copy lets a handler add to or clear this action during the loop. Each target is tested
    // in its turn, as an earlier handler may have ended it.
    for (const Call& call : std::vector(m_calls)) {
        if (!call.target)
            continue;
        // With "3" given by the scene and "7" by the control, the handler gets "3"; with nothing
        // from the scene it gets "7".
        const ActionArgument argument{call.argumentNode ? *call.argumentNode : sender,
                                      call.argument.empty() ? value : call.argument};
        Engine::guard(call.name.empty() ? "a listener" : call.name.c_str(), call.target.get(),
                      [&] { call.handler(*call.target, argument); });
    }
}

bool Action::send(Node& node, std::string_view handler, const std::string& argument)
{
    Action action;
    for (Component* component : node.components()) {
        for (Fields::Handler& declared : Fields::handlersOf(*component)) {
            if (declared.name == handler)
                action.add({component, std::string(handler), std::move(declared.call)});
        }
    }
    action.invoke(node, argument);
    // Tells that a handler was found, even if it ended in a fault.
    return !action.empty();
}

Action Action::rebound(const std::function<Object*(Object*)>& rebind) const
{
    Action copy;
    for (Call call : m_calls) {
        if (call.name.empty())
            continue;
        call.target = static_cast<Component*>(rebind(call.target.get()));
        call.argumentNode = static_cast<Node*>(rebind(call.argumentNode.get()));
        copy.add(std::move(call));
    }
    return copy;
}
