/*
 * Pure functions on a tank's record and on plain numbers. growth() splits the time since the last
 * refresh into fed and unfed seconds and charges each at its own rate; the rest turn sizes, counts
 * and times into text.
 */
#include "game/aquarium/AquaRules.h"

#include <cmath>
#include <fmt/format.h>

namespace aqua {

namespace {

constexpr int secondsADay = 86400, secondsAnHour = 3600;

} // namespace

std::optional<size_t> foodOf(const Tank& tank)
{
    // The factor is matched exactly, so a near value counts as no food.
    const Food* food = std::ranges::find(foods, tank.m_FoodState, &Food::factor);
    return food == std::end(foods) ? std::nullopt : std::optional(size_t(food - foods));
}

std::optional<DateTime> foodEnd(const Tank& tank)
{
    // The start is tested too, though only the end is returned, because growth() then parses it
    // without a check.
    return DateTime::tryParse(tank.m_FoodStartTime) ? DateTime::tryParse(tank.m_FoodEndTime) : std::nullopt;
}

float fedRate(float range, float raise, float foodFactor)
{
    // Raise multiplies here but divides when unfed. For a range of 86.4, raise 2 and factor 1.5,
    // the rates are 0.003 and 0.0005.
    return range / secondsADay * (raise * foodFactor);
}

float unfedRate(float range, float raise)
{
    return range / (raise * secondsADay);
}

double growth(const Tank& tank, float range, float raise, DateTime now)
{
    const double elapsed = (now - DateTime::tryParse(tank.m_LastTime).value_or(now)).totalSeconds();
    double fed = 0;
    if (const auto end = foodEnd(tank))
        fed = *end <= now ? (*end - DateTime::parse(tank.m_FoodStartTime)).totalSeconds() : elapsed;
    return std::max(0.0, fed * fedRate(range, raise, tank.m_FoodState) + (elapsed - fed) * unfedRate(range, raise));
}

std::string defaultTankName(int index)
{
    return fmt::format("いけす_{:02}", index + 1);
}

float shownSize(float size)
{
    return size < 10 ? std::floor(size * 10) / 10 : std::floor(size);
}

std::string fillText(size_t count, int capacity)
{
    return fmt::format("{}/{}", count, capacity);
}

std::string fishCountText(int count)
{
    return fmt::format("{}匹", count);
}

std::string timeLeftText(double seconds)
{
    const auto whole = int64_t(std::max(seconds, 0.0));
    // Only the largest unit is shown, cut down: 90000 seconds read as one day, while 3599 read
    // 59:59.
    if (whole >= secondsADay)
        return fmt::format("{}日", whole / secondsADay);
    if (whole >= secondsAnHour)
        return fmt::format("{}時間", whole / secondsAnHour);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string ageText(TimeSpan age)
{
    age = std::max(age, TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", age.hours(), age.minutes(), age.seconds());
}

std::string countdownText(TimeSpan left)
{
    // Hours are folded into the minutes, so 1:05:00 reads 65:00.
    return fmt::format("{:02}:{:02}", left.hours() * 60 + left.minutes(), left.seconds());
}

} // namespace aqua
