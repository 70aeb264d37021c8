// Where the local time comes from. The game asks DateTime::now(), which reads the installed clock:
// the system's, unless a test has put a manual one in its place.
#pragma once

#include "base/DateTime.h"

class Clock {
public:
    virtual ~Clock();
    virtual DateTime now() const = 0;

    static const Clock& current();
    // The clock is borrowed. Installing none, or destroying the installed one, brings the system's back.
    static void install(const Clock* clock);
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

// Stands still until it is moved.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime(2024, 4, 1, 9)) : m_now(start) {}

    DateTime now() const override { return m_now; }
    void set(DateTime time) { m_now = time; }
    void advance(TimeSpan span) { m_now = m_now + span; }

private:
    DateTime m_now;
};
