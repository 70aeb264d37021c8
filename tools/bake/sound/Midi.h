// Timed MIDI messages: reading them from a file, and playing them on the General MIDI instruments.
#pragma once

#include "bake/sound/Wave.h"

#include <cstdint>
#include <string_view>

struct MidiEvent {
    enum Kind : uint8_t { NoteOff = 0x80, NoteOn = 0x90, Control = 0xB0, Program = 0xC0, Pressure = 0xD0, Bend = 0xE0 };
    static constexpr uint8_t DrumChannel = 9;

    double seconds;
    Kind kind;
    uint8_t channel;
    uint8_t first;
    uint8_t second = 0;
};

struct MidiTrack {
    std::vector<MidiEvent> events; // in order of time
    int beats = 0;                 // its length in quarter notes, to the nearest

    bool hasNotes() const;
    // With the ringing of the last notes and of the room, which is from 0 (dry) to 1.
    Wave play(float room) const;
};

// A standard MIDI file in one tempo.
struct MidiFile {
    explicit MidiFile(std::string_view bytes);

    std::vector<MidiTrack> tracks;
    double secondsPerBeat = 0.5;
};
