// Stereo sound in memory, with the measuring and levelling that every baked clip goes through.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

constexpr int SampleRate = 44100;

size_t framesIn(double seconds);
float fromDecibels(float decibels);

struct Wave {
    std::vector<glm::vec2> frames; // left and right; full scale is 1

    float seconds() const { return static_cast<float>(frames.size()) / SampleRate; }
    float peak() const;
    // In LUFS (ITU-R BS.1770), so silences do not count. Silence itself gives -70.
    float loudness() const;
    // The same scale over the loudest fifth of a second, which is how loud a short sound seems.
    float burstLoudness() const;
    // The jump from the last frame to the first, as a multiple of the largest step near them. Up to 1 cannot be heard.
    float seam() const;

    void amplify(float gain);
    // Grows as needed. Pan runs from -1 (left) to 1.
    void add(const Wave& other, size_t at, float gain, float pan = 0);
    // Adds what rings on after `length` to the start, as it would sound on the next time round.
    void foldIntoLoop(size_t length);
    // Cuts the inaudible end off, and fades into the cut.
    void trimEnd();
    // Ducks smoothly round anything above the ceiling, also across the seam of a loop.
    void limit(float ceiling, bool loops);

    std::string toOgg() const;
    static Wave fromOggFile(const std::string& file);
};
