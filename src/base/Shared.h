// A shared record that may be absent, as a lookup by id returns it. It keeps its address and stays alive while anybody
// holds it, across waits too. Using an absent one is a fault, not a crash.
#pragma once

#include "base/Fault.h"

#include <memory>

template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> record) : m_record(std::move(record)) {}
    static Shared make(T record = {}) { return std::make_shared<T>(std::move(record)); }

    // One field, sharing the whole record's life. Absent if the record is.
    template <class Field, class Owner>
    Shared<Field> field(Field Owner::*member) const
    {
        return m_record ? std::shared_ptr<Field>(m_record, &(*m_record.*member)) : nullptr;
    }

    T* get() const { return m_record.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!m_record)
            fail("a record that was not found is being used");
        return *m_record;
    }
    explicit operator bool() const { return m_record != nullptr; }
    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> m_record;
};
