// The base of a process-wide service: the one in the scene, or else one made on a node that survives scene loads.
// A second copy destroys its node as it is created, so the first stays the one in use.
#pragma once

#include "engine/scene/Registry.h"

template <class T>
class Singleton : public Component {
public:
    static T& Instance()
    {
        if (!m_only)
            m_only = Engine::get().findFirst<T>();
        if (!m_only) {
            // The slot is filled first, since a service asks for itself while it is being created.
            const auto service = std::make_shared<T>();
            m_only = service.get();
            Node::create("__" + ::typeName(typeid(T)), &Engine::get().keptRoot()).add(service);
        }
        return *m_only;
    }

protected:
    bool isSpareCopy() final
    {
        if (!m_only)
            m_only = static_cast<T*>(this);
        return m_only.get() != static_cast<T*>(this);
    }

private:
    static inline Ref<T> m_only;
};
