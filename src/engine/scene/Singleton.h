// The base of a process-wide service: the one in the scene, or else one made on a node that survives scene loads.
// A second copy destroys its node as it is created, so the first stays the one in use.
#pragma once

#include "engine/scene/Registry.h"

#include <algorithm>
#include <vector>

template <class T>
class Singleton : public Component {
public:
    static T& Instance()
    {
        if (!m_only)
            m_only = findInTree();
        if (!m_only) {
            // The slot is filled first, since a service asks for itself while it is being created.
            const auto service = std::make_shared<T>();
            m_only = service.get();
            Node::create("__" + ::typeName(typeid(T)), &Engine::get().keptRoot()).add(service);
        }
        return *m_only;
    }
    static T* ifMade() // the one in use, without making one
    {
        if (!m_only)
            m_only = findInTree();
        return m_only.get();
    }

protected:
    Singleton() { made().push_back(this); }
    ~Singleton() override { std::erase(made(), this); }

    bool isSpareCopy() final
    {
        if (!m_only)
            m_only = static_cast<T*>(this);
        return m_only.get() != static_cast<T*>(this);
    }

private:
    // What Engine::findFirst would give, without walking the tree when no more than one copy could be it.
    static T* findInTree()
    {
        Singleton* reachable = nullptr;
        for (Singleton* copy : made()) {
            if (!copy->isReachable())
                continue;
            if (reachable)
                return Engine::get().findFirst<T>();
            reachable = copy;
        }
        return static_cast<T*>(reachable);
    }

    bool isReachable() const
    {
        const Node* node = attachedNode();
        if (!node || !node->isVisible() || std::ranges::find(node->components(), this) == node->components().end())
            return false;
        while (node->parent())
            node = node->parent();
        return node == &Engine::get().keptRoot() || node == &Engine::get().sceneRoot();
    }

    static std::vector<Singleton*>& made() // those alive, in the tree or not; kept until the process ends
    {
        static auto* const all = new std::vector<Singleton*>;
        return *all;
    }

    static inline Ref<T> m_only;
};
