// A list of subscribers. Raising it calls a snapshot of them, and drops those whose owner is gone.
#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

// Ties each callback to an owning component through a Ref, so a subscriber need not unsubscribe
// before it is destroyed. An entry whose owner is gone stays in the list until the next raise,
// which is why empty() looks at the owners and not at the size.
template <class... Args>
class Event {
public:
    void subscribe(Component& owner, std::function<void(Args...)> call) { m_list.push_back({owner, std::move(call)}); }
    void unsubscribe(const Component& owner)
    {
        std::erase_if(m_list, [&](const Subscriber& s) { return s.owner.get() == &owner; });
    }
    void clear() { m_list.clear(); }
    bool empty() const
    {
        return std::none_of(m_list.begin(), m_list.end(), [](const Subscriber& s) { return bool(s.owner); });
    }

    void raise(Args... args)
    {
        std::erase_if(m_list, [](const Subscriber& s) { return !s.owner; });
        // The arguments are passed on without being moved, since later subscribers need them too.
        for (const Subscriber& subscriber : std::vector(m_list))
            subscriber.call(args...);
    }

private:
    struct Subscriber {
        Ref<Component> owner;
        std::function<void(Args...)> call;
    };
    std::vector<Subscriber> m_list;
};
