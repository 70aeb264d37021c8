// The curves by which tweens and clip keys get from one value to the next.
#pragma once

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

constexpr const char* fieldNames(Ease)
{
    return "Linear Step InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic "
           "InBack OutBack InOutBack InElastic OutElastic InOutElastic InBounce OutBounce InOutBounce";
}

// Exactly 0 at 0 and 1 at 1. Back and Elastic leave that range on the way; Step stays at 0 until the end.
float eased(Ease ease, float progress);
