// Local dates and times to the millisecond, from year 1 to 9999, and the spans between them.
// Saves hold them in one text form: "yyyy/MM/dd HH:mm:ss", or the date alone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A signed count of milliseconds, held in one 64-bit integer. Arithmetic and comparison work on
// that count, so 60 seconds and 1 minute are equal. The factories that take a double round it to a
// whole millisecond, and fromMilliseconds takes the count as it is.
class TimeSpan {
public:
    // Milliseconds in each unit. They are 64 bits wide because 25 days already come to
    // 2,160,000,000, more than a 32-bit int holds.
    static constexpr int64_t Second = 1000, Minute = 60 * Second, Hour = 60 * Minute, Day = 24 * Hour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan fromMilliseconds(int64_t count) { return TimeSpan(count); }
    static constexpr TimeSpan fromSeconds(double count) { return rounded(count * Second); }
    static constexpr TimeSpan fromMinutes(double count) { return rounded(count * Minute); }
    static constexpr TimeSpan fromHours(double count) { return rounded(count * Hour); }
    static constexpr TimeSpan fromDays(double count) { return rounded(count * Day); }

    constexpr int64_t totalMilliseconds() const { return m_milliseconds; }
    // The whole span in one unit with its fraction, unlike the fields below: 90 seconds are 1.5
    // total minutes, but minutes() is 1 and seconds() is 30.
    constexpr double totalSeconds() const { return double(m_milliseconds) / Second; }
    constexpr double totalMinutes() const { return double(m_milliseconds) / Minute; }
    constexpr double totalHours() const { return double(m_milliseconds) / Hour; }
    constexpr double totalDays() const { return double(m_milliseconds) / Day; }

    // The fields of "d.hh:mm:ss". All are negative or zero in a negative span.
    constexpr int days() const { return int(m_milliseconds / Day); }
    // Division cuts towards zero and the remainder keeps the sign, so the fields add up to the
    // span again. For minus 90 minutes, hours() is -1 and minutes() is -30.
    constexpr int hours() const { return int(m_milliseconds / Hour % 24); }
    constexpr int minutes() const { return int(m_milliseconds / Minute % 60); }
    constexpr int seconds() const { return int(m_milliseconds / Second % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_milliseconds + other.m_milliseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_milliseconds - other.m_milliseconds); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_milliseconds); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t milliseconds) : m_milliseconds(milliseconds) {}
    // The cast drops the fraction, so half a millisecond is added first, away from zero: 1.5
    // becomes 2 and -1.5 becomes -2. Without the sign test, negative spans would round differently
    // from positive ones.
    static constexpr TimeSpan rounded(double milliseconds)
    {
        return TimeSpan(int64_t(milliseconds + (milliseconds < 0 ? -0.5 : 0.5)));
    }

    int64_t m_milliseconds = 0;
};

// A moment held as the milliseconds since the start of year 1, with no time zone beside it.
// Shifting a moment goes through operator+ and then fromMilliseconds, whichever add function or
// operator began it.
class DateTime {
public:
    constexpr DateTime() = default; // 0001/01/01 00:00:00
    // A day or a time that does not exist is a fault.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime fromMilliseconds(int64_t sinceYearOne);

    static DateTime now(); // by the installed Clock
    static DateTime today() { return now().date(); }

    static std::optional<DateTime> tryParse(std::string_view text);
    static DateTime parse(std::string_view text); // a text that does not parse is a fault
    std::string toText() const;                   // 2024/03/09 07:05:00
    std::string toDateText() const;               // 2024/03/09

    int64_t totalMilliseconds() const { return m_milliseconds; }
    int year() const;
    int month() const;
    int day() const;
    // The clock fields need no calendar: they are read from the span since midnight.
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    DateTime date() const { return *this - timeOfDay(); } // the midnight that began the day
    // The count starts at a midnight and each day has the same length, so the remainder is the
    // time since the last midnight, from 0 to Day - 1.
    TimeSpan timeOfDay() const { return TimeSpan::fromMilliseconds(m_milliseconds % TimeSpan::Day); }

    DateTime addSeconds(double count) const { return *this + TimeSpan::fromSeconds(count); }
    DateTime addMinutes(double count) const { return *this + TimeSpan::fromMinutes(count); }
    DateTime addHours(double count) const { return *this + TimeSpan::fromHours(count); }
    // A day is exactly 24 hours here, so a whole count keeps the time of day, and 0.5 moves by 12
    // hours.
    DateTime addDays(double count) const { return *this + TimeSpan::fromDays(count); }

    DateTime operator+(TimeSpan span) const { return fromMilliseconds(m_milliseconds + span.totalMilliseconds()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    // Negative when `other` is the later moment.
    TimeSpan operator-(DateTime other) const
    {
        return TimeSpan::fromMilliseconds(m_milliseconds - other.m_milliseconds);
    }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_milliseconds = 0;
};
