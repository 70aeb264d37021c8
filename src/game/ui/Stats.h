// An overlay of the heap's size and the frame rate, for developers.
// Nothing collects garbage here, so a "collection" is a sample in which the heap was found to have shrunk.
#pragma once

#include "engine/scene/Singleton.h"

#include <chrono>

class Label;

class Stats : public Singleton<Stats> {
public:
    void sample(int64_t bytes, float now, float frameTime); // seconds
    std::string report() const;

    void declare(Fields& fields) override;

private:
    void onUpdate() override;

    Ref<Label> m_label;
    bool showFPS = false;
    int64_t allocMem = 0, peakAlloc = 0, collectAlloc = 0, lastAllocMemory = 0, allocRate = 0;
    float lastAllocSet = -9999, lastCollect = 0, delta = 0, lastDeltaTime = 0, m_frameTime = 0;
    std::chrono::steady_clock::time_point m_lastFrame = std::chrono::steady_clock::now();
};
