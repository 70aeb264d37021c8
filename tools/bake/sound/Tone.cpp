/*
 * Synthesises a tone frame by frame: an oscillator or noise, then the optional band-pass and
 * low-pass filters, then the envelope. Phase and filter states carry over from frame to frame,
 * while pitch, filter frequencies and envelope are worked out afresh from the time.
 */
#include "bake/sound/Tone.h"

#include <numbers>
#include <random>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Stays below half the sample rate, where the filter's tangent would run off to infinity.
constexpr float HighestFrequency = 0.45f * SampleRate;

// Glides by ratio, so equal times cover equal musical intervals: halfway from 200 to 800 is 400,
// not 500. The points must be above zero; a single point stays constant.
float glide(const std::vector<float>& points, float progress)
{
    const float place = progress * (points.size() - 1);
    const size_t from = static_cast<size_t>(place);
    const size_t to = std::min(from + 1, points.size() - 1);
    return points[from] * std::pow(points[to] / points[from], place - from);
}

// A falling edge at phase 0, rounded over two samples so that it does not alias.
float saw(float phase, float step)
{
    const float plain = 2 * phase - 1;
    if (phase < step)
        return plain + std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step)
        return plain - std::pow(1 - (1 - phase) / step, 2.0f);
    return plain;
}

float oscillate(Tone::Shape shape, float phase, float step)
{
    switch (shape) {
    case Tone::Shape::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    // Two saws half a cycle apart: their ramps cancel, leaving -1 in the first half and 1 in the
    // second, with both edges rounded.
    case Tone::Shape::Square: return saw(phase, step) - saw(std::fmod(phase + 0.5f, 1.0f), step);
    case Tone::Shape::Saw: return saw(phase, step);
    default: return std::sin(2 * Pi * phase);
    }
}

// A state-variable filter, which stays stable while its frequency sweeps.
struct Filter {
    float low = 0;
    float band = 0;
    float lowState = 0;
    float bandState = 0;

    const Filter& feed(float in, float frequency, float resonance)
    {
        const float g = std::tan(Pi * std::min(frequency, HighestFrequency) / SampleRate);
        // Solves for the new output and its own feedback in one go, instead of feeding back the
        // previous frame's. Resonance must be above zero, and is also the band's gain at its
        // centre.
        band = (bandState + g * (in - lowState)) / (1 + g * (g + 1 / resonance));
        low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return *this;
    }
};

float envelope(const Tone& tone, float time)
{
    // An attack of 0 never reaches the division; the same goes for a release of 0 below.
    const float rising = time < tone.attack ? std::sin(Pi / 2 * time / tone.attack) : 1;
    const float left = std::max(tone.seconds - time, 0.0f);
    // The release is counted back from the end: 0.2 seconds in a tone of 0.5 starts at 0.3. With a
    // curve of 2, its midpoint is at a quarter of the level.
    const float falling = left < tone.release ? std::pow(left / tone.release, tone.curve) : 1;
    return rising * falling * (1 - tone.tremolo.depth * (0.5f - 0.5f * std::cos(2 * Pi * tone.tremolo.rate * time)));
}

} // namespace

Wave Tone::play(float semitones, unsigned seed) const
{
    std::mt19937 random(seed);
    Filter bandFilter;
    Filter lowFilter;
    float phase = 0;
    Wave wave;
    wave.frames.resize(framesIn(seconds));
    for (size_t i = 0; i < wave.frames.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float progress = time / seconds;
        const float shift = std::exp2((semitones + vibrato.depth * std::sin(2 * Pi * vibrato.rate * time)) / 12);
        float sample = 0;
        if (shape == Shape::Noise) {
            // The upper 24 bits fit a float exactly and map to -1 up to just under 1. The same
            // seed repeats the same noise.
            sample = static_cast<float>(random() >> 8) / (1 << 23) - 1;
        } else {
            const float step = std::min(glide(pitch, progress) * shift, HighestFrequency) / SampleRate;
            sample = oscillate(shape, phase, step);
            // Adding up steps keeps the wave continuous while the pitch moves.
            phase = std::fmod(phase + step, 1.0f);
        }
        if (!bandPass.empty())
            sample = bandFilter.feed(sample, glide(bandPass, progress) * shift, resonance).band;
        if (!lowPass.empty())
            sample = lowFilter.feed(sample, glide(lowPass, progress), resonance).low;
        wave.frames[i] = glm::vec2(sample * envelope(*this, time));
    }
    return wave;
}
