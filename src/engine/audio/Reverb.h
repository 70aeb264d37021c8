// The echo of a tiled hall, for music heard indoors: damped delay lines that feed each other.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class Reverb {
public:
    Reverb();
    // Works in place on interleaved stereo. Switching `wet` glides, and lets the echo die away by itself.
    void process(std::span<int16_t> samples, bool wet);

private:
    struct Line {
        std::vector<float> buffer;
        size_t position = 0;
        float feedback = 0;
        float damped = 0;
    };

    std::array<Line, 8> m_lines;
    float m_send = 0;
};
