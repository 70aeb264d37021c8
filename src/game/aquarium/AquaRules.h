// The aquarium's arithmetic and wording, free of any scene: how fast fish grow, and how sizes and times are shown.
// Rates are 32-bit floats and spans are doubles; saved sizes depend on that.
#pragma once

#include "base/DateTime.h"
#include "data/player/PlayerData.h"

namespace aqua {

using Tank = PlayerData::PlayerAquaState;

struct Food {
    const char* id;
    float factor;
};
// In the order of a fish's effects.
inline constexpr Food foods[] = {{"Food01", 1.2f}, {"Food02", 1.5f}, {"Food03", 2.0f}};
// The place in `foods` of what the tank is fed; none for no food, and for a factor that no food has.
std::optional<size_t> foodOf(const Tank& tank);
// None when the tank is not fed, or when its times are damaged.
std::optional<DateTime> foodEnd(const Tank& tank);

// Centimetres a second. `range` is the species' greatest size less its least.
float fedRate(float range, float raise, float foodFactor);
float unfedRate(float range, float raise);
// Since the tank's last refresh; never negative.
double growth(const Tank& tank, float range, float raise, DateTime now);

std::string defaultTankName(int index);
float shownSize(float size); // cut down to a decimal, or from 10 on to a whole number
std::string fillText(size_t count, int capacity);
std::string fishCountText(int count);
std::string timeLeftText(double seconds);
std::string ageText(TimeSpan age);        // whole days are not shown
std::string countdownText(TimeSpan left); // minutes and seconds

} // namespace aqua
