// A value that tells its subscribers when it changes.
#pragma once

#include "engine/scene/Event.h"

template <class T>
class Observable {
public:
    const T& value() const { return m_value; }
    void set(T value)
    {
        if (std::exchange(m_value, value) != value)
            m_changed.raise();
    }
    void subscribe(Component& owner, std::function<void()> call) { m_changed.subscribe(owner, std::move(call)); }

private:
    T m_value{};
    Event<> m_changed;
};
