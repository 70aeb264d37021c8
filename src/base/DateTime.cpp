/*
 * Keeps a moment as milliseconds since the start of year 1 and converts it to and from calendar
 * fields and text. Fields from the constructor and from tryParse() both go through
 * millisecondsOf(), which gives nothing for an impossible date. The constructor and parse() then
 * call fail(), while tryParse() passes the empty result on. The year, month and day are worked out
 * anew from the count at each call.
 */
#include "base/DateTime.h"

#include "base/Clock.h"
#include "base/Fault.h"
#include "base/Number.h"
#include "base/Text.h"

#include <array>
#include <chrono>

namespace {

using namespace std::chrono;
using Triple = std::array<int, 3>;

constexpr sys_days FirstDay = 1y / January / 1;
constexpr int LastYear = 9999;
// The first millisecond of year 10000, itself already out of range.
constexpr int64_t EndOfTime = (sys_days(year(LastYear + 1) / January / 1) - FirstDay).count() * TimeSpan::Day;

std::optional<int64_t> millisecondsOf(Triple date, Triple time)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(date[0], 1, LastYear) || !within(date[1], 1, 12) || !within(date[2], 1, 31))
        return std::nullopt;
    // The ranges are checked first because chrono keeps these fields in small types that large
    // numbers would not fit. ok() then catches days that the month lacks, such as 2023/2/30.
    const year_month_day civil = year(date[0]) / date[1] / date[2];
    if (!civil.ok() || !within(time[0], 0, 23) || !within(time[1], 0, 59) || !within(time[2], 0, 59))
        return std::nullopt;
    return (sys_days(civil) - FirstDay).count() * TimeSpan::Day + time[0] * TimeSpan::Hour + time[1] * TimeSpan::Minute
        + time[2] * TimeSpan::Second;
}

year_month_day civilDate(int64_t sinceYearOne)
{
    // The division drops the time of day: a count of TimeSpan::Day - 1 is still 1 January, and
    // TimeSpan::Day is the 2nd.
    return FirstDay + days(sinceYearOne / TimeSpan::Day);
}

std::optional<Triple> parseTriple(std::string_view source, char separator)
{
    const Strings pieces = text::split(source, separator);
    Triple numbers{};
    // Exactly three numbers are needed, so "2024/4" gives nothing.
    if (pieces.size() != numbers.size())
        return std::nullopt;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto value = number::tryInt(pieces[i]);
        if (!value)
            return std::nullopt;
        numbers[i] = *value;
    }
    return numbers;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto count = millisecondsOf({year, month, day}, {hour, minute, second});
    if (!count)
        fail("there is no {}/{}/{} {}:{}:{}", year, month, day, hour, minute, second);
    m_milliseconds = *count;
}

DateTime DateTime::fromMilliseconds(int64_t sinceYearOne)
{
    if (sinceYearOne < 0 || sinceYearOne >= EndOfTime)
        fail("{} ms is outside the calendar", sinceYearOne);
    DateTime result;
    result.m_milliseconds = sinceYearOne;
    return result;
}

DateTime DateTime::now()
{
    return Clock::current().now();
}

std::optional<DateTime> DateTime::tryParse(std::string_view source)
{
    const Strings halves = text::words(source);
    if (halves.empty() || halves.size() > 2)
        return std::nullopt;
    const auto date = parseTriple(halves[0], '/');
    // A date alone means midnight, as an empty Triple is all zeros.
    const auto time = halves.size() == 2 ? parseTriple(halves[1], ':') : Triple{};
    const auto count = date && time ? millisecondsOf(*date, *time) : std::nullopt;
    return count ? std::optional(fromMilliseconds(*count)) : std::nullopt;
}

DateTime DateTime::parse(std::string_view source)
{
    const auto result = tryParse(source);
    if (!result)
        fail("\"{}\" is not a date", source);
    return *result;
}

std::string DateTime::toText() const
{
    // Milliseconds are left out, so parsing the text again gives the start of that second.
    return fmt::format("{} {:02}:{:02}:{:02}", toDateText(), hour(), minute(), second());
}

std::string DateTime::toDateText() const
{
    // With years up to 9999, the padding makes texts sort in the order of their dates.
    return fmt::format("{:04}/{:02}/{:02}", year(), month(), day());
}

int DateTime::year() const
{
    return int(civilDate(m_milliseconds).year());
}

int DateTime::month() const
{
    // chrono's month converts only to unsigned, hence the two casts.
    return int(unsigned(civilDate(m_milliseconds).month()));
}

int DateTime::day() const
{
    return int(unsigned(civilDate(m_milliseconds).day()));
}
