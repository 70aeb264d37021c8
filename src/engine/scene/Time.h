// The fixed step by which all logic advances.
#pragma once

#include <cstdint>

struct Time {
    static constexpr int stepsPerSecond = 60;
    static constexpr float delta = 1.0f / stepsPerSecond;

    static int64_t frame(); // steps since the engine started; it stands still in the background
    static float now();     // the same in seconds
    // The steps that a duration takes. Waits, tweens and clips all round this way, so equal durations end together.
    static int stepsIn(float seconds);
};
