// The small synthesiser: one oscillator through a filter and an envelope.
#pragma once

#include "bake/sound/Wave.h"

struct Tone {
    enum class Shape { Sine, Triangle, Square, Saw, Noise };
    struct Wobble {
        float rate = 0;
        float depth = 0;
    };

    Shape shape;
    float seconds;
    // Frequencies, spread evenly over the time and glided between. An empty filter lets everything through.
    std::vector<float> pitch;
    std::vector<float> lowPass;
    std::vector<float> bandPass;
    float resonance = 0.8f;

    float attack = 0.001f;
    float release = 0;
    float curve = 2; // the power of the release: higher dies away sooner
    Wobble vibrato;  // depth in semitones
    Wobble tremolo;  // depth from 0 to 1

    Wave play(float semitones, unsigned seed) const;
};
