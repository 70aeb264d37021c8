/*
 * Searches a grid of cells, one bit each, for the first free block, and frees it through the
 * returned pointer's deleter.
 */
#include "engine/render/SheetSpace.h"

std::shared_ptr<const glm::ivec2> SheetSpace::take(glm::ivec2 size)
{
    // Rounds up: 129 texels take two cells.
    const glm::ivec2 wanted = (size + cell - 1) / cell;
    for (int y = 0; y + wanted.y <= cells; ++y) {
        const std::span rows = std::span(m_takenByRow).subspan(y, wanted.y);
        const uint64_t taken = std::accumulate(rows.begin(), rows.end(), uint64_t(0), std::bit_or());
        for (int x = 0; x + wanted.x <= cells; ++x) {
            // Two cells at x = 3 give bits 3 and 4.
            const uint64_t columns = ((uint64_t(1) << wanted.x) - 1) << x;
            if (taken & columns)
                continue;
            for (uint64_t& row : rows)
                row |= columns;
            // The deleter writes into m_takenByRow, so this object must outlive the pointer.
            return {new glm::ivec2(x * cell, y * cell), [rows, columns](const glm::ivec2* corner) {
                        for (uint64_t& row : rows)
                            row &= ~columns;
                        delete corner;
                    }};
        }
    }
    return nullptr;
}
