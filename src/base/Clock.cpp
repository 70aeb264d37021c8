/*
 * Keeps one borrowed clock for the whole process and falls back to the system's when none is
 * installed.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>

namespace {
const Clock* installed = nullptr;
}

Clock::~Clock()
{
    if (installed == this)
        installed = nullptr;
}

const Clock& Clock::current()
{
    static const SystemClock system;
    return installed ? *installed : system;
}

void Clock::install(const Clock* clock)
{
    installed = clock;
}

DateTime SystemClock::now() const
{
    using namespace std::chrono;
    const auto time = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&whole, &local);
    const int64_t sinceEpoch = duration_cast<milliseconds>(time.time_since_epoch()).count();
    // Adding the zone's offset makes the count local: at UTC+9, tm_gmtoff is 32400 seconds, and
    // midnight UTC reads as 9:00.
    return DateTime(1970, 1, 1) + TimeSpan::fromMilliseconds(sinceEpoch + local.tm_gmtoff * TimeSpan::Second);
}
