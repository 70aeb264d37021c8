// A baked sound: its name and length, and its samples once a device needs them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AudioClip {
    static constexpr int sampleRate = 44100;

    std::string name;
    std::string file; // among the assets
    float seconds = 0;
    std::vector<int16_t> samples; // interleaved stereo; empty when the game runs silently
};

using AudioClipRef = std::shared_ptr<const AudioClip>;
