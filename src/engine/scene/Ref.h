// A checked reference to a node or component. It tests false once its target is gone, and using it then is a fault.
// The target's type may be incomplete wherever a Ref is only stored, copied or tested.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

// What a Ref can point at. The engine owns these; a running routine keeps its object in memory.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    void markGone() { m_life->alive = false; }

private:
    friend class RefBase;
    struct Life {
        int holders = 1;
        bool alive = true;
    };
    Life* m_life = new Life;
};

class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : RefBase(other.m_object, other.m_life) {}
    RefBase(RefBase&& other) noexcept { swap(other); }
    RefBase& operator=(RefBase other) noexcept
    {
        swap(other);
        return *this;
    }
    ~RefBase()
    {
        if (m_life && --m_life->holders == 0)
            delete m_life;
    }

    explicit operator bool() const { return m_life && m_life->alive; }
    Object* object() const { return *this ? m_object : nullptr; }
    // References to things that are gone equal each other and the empty one.
    bool operator==(const RefBase& other) const { return object() == other.object(); }

protected:
    explicit RefBase(Object* object) : RefBase(object, object ? object->m_life : nullptr) {}
    Object& require() const
    {
        if (!*this)
            failUse();
        return *m_object;
    }

private:
    friend class Fields;
    RefBase(Object* object, Object::Life* life) : m_object(object), m_life(life)
    {
        if (m_life)
            ++m_life->holders;
    }
    void swap(RefBase& other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_life, other.m_life);
    }
    [[noreturn]] void failUse() const;

    Object* m_object = nullptr;
    Object::Life* m_life = nullptr;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : RefBase(other)
    {
    }

    T* get() const { return static_cast<T*>(object()); } // null when gone
    T& operator*() const { return static_cast<T&>(require()); }
    T* operator->() const { return &**this; }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return object() == other.object();
    }
    bool operator==(const T* other) const { return get() == other; }
};
