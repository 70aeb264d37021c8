#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float sine(float t)
{
    return 1 - std::cos(t * pi / 2);
}

float quad(float t)
{
    return t * t;
}

float cubic(float t)
{
    return t * t * t;
}

float back(float t)
{
    constexpr float pull = 1.70158f; // overshoots by a tenth
    return t * t * ((pull + 1) * t - pull);
}

float elastic(float t)
{
    constexpr float period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

// A ball's flight backwards in time: each arc is twice as long, and so four times as high, as the one before.
float bounce(float t)
{
    constexpr float wholeTime = 2.75f; // in falls from the full height
    float time = t * wholeTime;
    float halfArc = 0.125f;
    while (halfArc < 1 && time > 2 * halfArc) {
        time -= 2 * halfArc;
        halfArc *= 2;
    }
    return time * (2 * halfArc - time);
}

} // namespace

float eased(Ease ease, float progress)
{
    if (progress >= 1)
        return 1;
    if (progress <= 0 || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return progress;

    // The rest come in threes, In, Out and InOut, all made from the In curve.
    constexpr float (*curves[])(float) = {sine, quad, cubic, back, elastic, bounce};
    const int index = int(ease) - int(Ease::InSine);
    const auto curve = curves[index / 3];
    if (index % 3 == 0)
        return curve(progress);
    if (index % 3 == 1)
        return 1 - curve(1 - progress);
    return progress < 0.5f ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
}
