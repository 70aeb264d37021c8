/*
 * Adds an echo to stereo samples with eight delay lines of different lengths. For each frame the
 * lines are read and damped first, then fed with the input and a mix of all their outputs, and
 * only then is the result written over the input. The lines and the send level last from one call
 * to the next, so blocks must come in order.
 */
#include "engine/audio/Reverb.h"

#include "engine/audio/AudioClip.h"

namespace {

// Primes, so that no two echoes keep falling together.
constexpr size_t Delays[] = {1201, 1489, 1777, 2131, 2477, 2861, 3271, 3733};
constexpr float DecaySeconds = 2.2f;
constexpr float Brightness = 0.45f;
constexpr float EchoLevel = 0.14f;
constexpr float DirectLoss = 0.3f;
constexpr float GlidePerFrame = 4.0f / AudioClip::sampleRate;
// Keeps a dying echo out of the slow denormal range.
constexpr float Floor = 1e-6f;

} // namespace

Reverb::Reverb()
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i].buffer.resize(Delays[i]);
        // Makes an echo fall to a thousandth in DecaySeconds, whatever the line's length. The
        // first line, 1201 of 97020 frames, keeps about 0.918 on each pass.
        m_lines[i].feedback = std::pow(0.001f, Delays[i] / (DecaySeconds * AudioClip::sampleRate));
    }
}

void Reverb::process(std::span<int16_t> samples, bool wet)
{
    for (size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
        // A full glide takes 11025 frames, a quarter of a second, so switching does not click.
        m_send = std::clamp(m_send + (wet ? GlidePerFrame : -GlidePerFrame), 0.0f, 1.0f);
        float sum = 0;
        std::array<float, 2> echo{};
        for (size_t i = 0; i < m_lines.size(); ++i) {
            Line& line = m_lines[i];
            // A low-pass filter: high tones fade sooner than low ones.
            line.damped += Brightness * (line.buffer[line.position] * line.feedback - line.damped);
            sum += line.damped;
            // Even lines go left and odd ones right, with the sign changing from pair to pair.
            echo[i % 2] += i % 4 < 2 ? line.damped : -line.damped;
        }
        for (size_t i = 0; i < m_lines.size(); ++i) {
            Line& line = m_lines[i];
            // Taking a quarter of the sum from each of the eight outputs spreads the echo among
            // the lines without adding energy.
            line.buffer[line.position] =
                samples[frame + i % 2] * m_send + line.damped - sum * 2 / m_lines.size() + Floor;
            line.position = (line.position + 1) % line.buffer.size();
        }
        for (size_t side = 0; side < 2; ++side) {
            const float mixed = samples[frame + side] * (1 - DirectLoss * m_send) + echo[side] * EchoLevel;
            samples[frame + side] = static_cast<int16_t>(std::lround(std::clamp(mixed, -32768.0f, 32767.0f)));
        }
    }
}
