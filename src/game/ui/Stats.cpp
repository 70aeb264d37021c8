/*
 * Measures the heap and the frame time in every update and writes them to the label. The current
 * and peak sizes are kept each time, while growth and shrinking are judged only between samples
 * more than 0.3 seconds apart. A sample smaller than the one before counts as a collection.
 */
#include "game/ui/Stats.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "platform/Memory.h"

#include <fmt/format.h>

void Stats::onUpdate()
{
    const auto now = std::chrono::steady_clock::now();
    sample(allocatedBytes(), Time::now(), std::chrono::duration<float>(now - std::exchange(m_lastFrame, now)).count());
    m_label->setText(report());
}

void Stats::sample(int64_t bytes, float now, float frameTime)
{
    constexpr float samplingPeriod = 0.3f;
    m_frameTime = frameTime;
    allocMem = bytes;
    peakAlloc = std::max(peakAlloc, bytes);
    if (now - lastAllocSet <= samplingPeriod)
        return;

    lastAllocSet = now;
    const int64_t before = std::exchange(lastAllocMemory, bytes);
    if (bytes >= before) {
        // The growth between two samples, not per second: from 50 to 53 million bytes it reports
        // 3.0mb. A shrinking sample leaves the last growth as it was.
        allocRate = bytes - before;
        return;
    }
    // The time since the previous shrink, or since time 0 for the first one.
    delta = now - std::exchange(lastCollect, now);
    lastDeltaTime = frameTime;
    collectAlloc = before;
}

std::string Stats::report() const
{
    const auto megabytes = [](int64_t bytes) { return double(bytes) / 1e6; };
    // A frame time of 0, as before the first sample, gives 0 rather than a division by zero.
    const auto rate = [](float seconds) { return seconds > 0 ? 1 / seconds : 0; };
    const std::string lines = fmt::format("Currently allocated\t\t\t{:.0f}mb\n"
                                          "Peak allocated\t\t\t\t{:.0f}mb (last\tcollect {:.0f} mb)\n"
                                          "Allocation rate\t\t\t\t{:.1f}mb\n"
                                          "Collection frequency\t\t{:.2f}s\n"
                                          "Last collect delta\t\t\t{:.3f}s ({:.1f} fps)",
                                          megabytes(allocMem), megabytes(peakAlloc), megabytes(collectAlloc),
                                          megabytes(allocRate), delta, lastDeltaTime, rate(lastDeltaTime));
    return showFPS ? fmt::format("{}\n{:.1f} fps", lines, rate(m_frameTime)) : lines;
}

void Stats::declare(Fields& fields)
{
    fields.add("label", m_label);
    FIELD(showFPS);
}
