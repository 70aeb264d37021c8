#include "data/GameConstant.h"

namespace {

// In 64 bits, so that even the experience of a damaged save has a level.
int64_t stepOf(int64_t level)
{
    return 10 * level * level;
}

} // namespace

int GameConstant::CalcExp(int level)
{
    return int(stepOf(level));
}

int64_t GameConstant::ALLExp(int level)
{
    uint64_t total = 0;
    for (int64_t step = 1; step <= level; ++step)
        total += uint64_t(stepOf(step));
    return int64_t(total);
}

int GameConstant::NowLevel(int64_t exp)
{
    int level = 1;
    for (; exp >= stepOf(level); ++level)
        exp -= stepOf(level);
    return level;
}
