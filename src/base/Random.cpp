/*
 * Draws every random value from one 64-bit engine and shapes the raw bits by its own arithmetic.
 * The order of draws is therefore part of the result: an added draw changes all that follow it
 * from the same seed.
 */
#include "base/Random.h"

#include <random>

namespace {

std::mt19937_64& generator()
{
    // Made on first use, even when that use is `seed`, which then replaces the state.
    static std::mt19937_64 engine = [] {
        std::random_device entropy;
        std::seed_seq seeds{entropy(), entropy(), entropy(), entropy()};
        return std::mt19937_64(seeds);
    }();
    return engine;
}

} // namespace

void Random::seed(uint64_t seed)
{
    generator().seed(seed);
}

int Random::range(int low, int high)
{
    if (high <= low)
        return low;
    // The width has 32 bits and the draw 64, so the remainder's bias is far below notice.
    return int(low + int64_t(generator()() % uint64_t(int64_t(high) - low)));
}

float Random::range(float low, float high)
{
    constexpr uint64_t Steps = 1 << 24;
    // The remainder runs from 0 to Steps inclusive, so the share can be exactly 0 or exactly 1. If
    // `high` is below `low`, the difference is negative and the same formula still lands between
    // them.
    const double share = double(generator()() % (Steps + 1)) / Steps;
    return float(low + (double(high) - low) * share);
}

std::string Random::uniqueId()
{
    const uint64_t front = generator()(), back = generator()();
    // The first draw fills 8 + 4 + 4 digits and the second 4 + 12, so all 128 bits are used.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", front >> 32, front >> 16 & 0xFFFF, front & 0xFFFF,
                       back >> 48, back & 0xFFFF'FFFF'FFFF);
}
