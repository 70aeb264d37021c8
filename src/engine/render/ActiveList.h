// The active components of one kind, in the order in which they were enabled. Each adds and removes itself.
#pragma once

#include "engine/scene/Engine.h"

template <class T>
class ActiveList : public System {
public:
    static std::vector<T*>& get() { return Engine::system<ActiveList>().m_list; }

private:
    std::vector<T*> m_list;
};
