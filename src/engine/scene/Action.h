// What a control does when used: handlers named by the scene, and listeners added by code.
#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

class Component;
class Node;

struct ActionArgument {
    Node& node;       // the control, or the node that the scene named
    std::string text; // what the scene gave in brackets, else the control's value

    template <class T>
    decltype(auto) as() const
    {
        if constexpr (std::is_same_v<T, Node>)
            return (node);
        else if constexpr (std::is_same_v<T, Ref<Node>>)
            return T(node);
        else if constexpr (std::is_same_v<T, bool>)
            return asBool();
        else if constexpr (std::is_same_v<T, int>)
            return asInt();
        else if constexpr (std::is_same_v<T, float>)
            return asFloat();
        else
            return (text);
    }
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
};

using ActionHandler = std::function<void(Component&, const ActionArgument&)>;

class Action {
public:
    struct Call {
        Ref<Component> target;
        std::string name; // "UIManager.OnShowMap"; empty for a listener
        ActionHandler handler;
        std::string argument;
        Ref<Node> argumentNode;
    };

    // A listener is dropped with its owner, and is not copied by a clone.
    void listen(Component& owner, std::function<void()> listener);
    void add(Call call) { m_calls.push_back(std::move(call)); }
    void clear() { m_calls.clear(); }
    bool empty() const { return m_calls.empty(); }
    const std::vector<Call>& calls() const { return m_calls; }

    // Calls a snapshot of the list, each call guarded against faults.
    void invoke(Node& sender, const std::string& value = {}) const;
    // Calls the handler of that name on every component of the node that declares one; false if none does.
    static bool send(Node& node, std::string_view handler, const std::string& argument = {});

    Action rebound(const std::function<Object*(Object*)>& rebind) const;

private:
    std::vector<Call> m_calls;
};
