// Hands out rectangles of one large square texture, in whole cells, and takes them back in any order.
#pragma once

#include "base/Math.h"

#include <array>
#include <memory>

class SheetSpace {
public:
    static constexpr int side = 3072; // 36 MB: about what a street and the bars round it need

    // The corner of a free rectangle, which is taken until the last copy of the pointer goes. Null if there is none.
    std::shared_ptr<const glm::ivec2> take(glm::ivec2 size);

private:
    static constexpr int cell = 128, cells = side / cell;

    std::array<uint64_t, cells> m_takenByRow{}; // a bit for each cell
};
