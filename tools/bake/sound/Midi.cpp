/*
 * Parses MIDI bytes into events stamped in seconds, and plays a track's events through FluidSynth.
 * MidiFile cuts the data into chunks and hands each one after the header to readTrack(), with one
 * tempo shared by the tracks. MidiTrack::play() then takes turns between rendering up to an
 * event's time and sending that event, with the length of the wave as its clock.
 */
#include "bake/sound/Midi.h"

#include "base/Fault.h"

#include <fluidsynth.h>

#include <mutex>

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double TailSeconds = 4;
constexpr int ReverbSend = 91;

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

    bool atEnd() const { return m_rest.empty(); }
    uint8_t peek() const { return m_rest.at(0); }

    std::string_view take(size_t count)
    {
        if (count > m_rest.size())
            fail("the MIDI data is cut short");
        // Hands out the front of the old view while m_rest moves past it. Both point into the
        // caller's bytes, which must outlive the reader.
        return std::exchange(m_rest, m_rest.substr(count)).substr(0, count);
    }

    // Big-endian: 01 E0 gives 480. Going through uint8_t keeps bytes from 80 up from being
    // sign-extended.
    uint32_t fixed(size_t count)
    {
        uint32_t value = 0;
        for (const uint8_t byte : take(count))
            value = value << 8 | byte;
        return value;
    }

    // Seven bits to a byte, with the top bit set on all but the last: 83 60 gives 3 << 7 | 0x60 =
    // 480. The loop's step runs before its test, so the last byte counts too.
    uint32_t variable()
    {
        uint32_t value = 0;
        for (uint32_t byte = 0x80; byte & 0x80; value = value << 7 | (byte & 0x7F))
            byte = fixed(1);
        return value;
    }

    ByteReader chunk()
    {
        take(4);
        return ByteReader(take(fixed(4)));
    }

private:
    std::string_view m_rest;
};

MidiTrack readTrack(ByteReader bytes, double ticksPerBeat, double& secondsPerBeat)
{
    constexpr uint8_t Meta = 0xFF;
    constexpr uint8_t Tempo = 0x51;
    MidiTrack track;
    uint32_t tick = 0;
    uint8_t status = 0;
    while (!bytes.atEnd()) {
        tick += bytes.variable();
        // Running status: a byte below 0x80 is already data, and the previous status still holds.
        if (bytes.peek() & 0x80)
            status = bytes.fixed(1);
        if (status >= 0xF0) {
            // Only a meta event has a type byte before its length, so the short circuit must not
            // read one for other system messages.
            const bool isTempo = status == Meta && bytes.fixed(1) == Tempo;
            ByteReader data(bytes.take(bytes.variable()));
            if (isTempo && tick > 0)
                fail("a score keeps one tempo");
            if (isTempo)
                secondsPerBeat = data.fixed(3) / 1e6;
            continue;
        }
        // With 480 ticks and 0.5 seconds to a beat, tick 720 falls at 0.75 seconds. The time is
        // fixed here, so the tempo must have been read by now, in this track or an earlier one.
        MidiEvent event{tick / ticksPerBeat * secondsPerBeat, MidiEvent::Kind(status & 0xF0), uint8_t(status & 0x0F),
                        uint8_t(bytes.fixed(1))};
        if (event.kind != MidiEvent::Program && event.kind != MidiEvent::Pressure)
            event.second = bytes.fixed(1);
        track.events.push_back(event);
    }
    // The tick includes the wait before the end-of-track event, so closing rests count.
    track.beats = static_cast<int>(std::lround(tick / ticksPerBeat));
    return track;
}

class Synth {
public:
    explicit Synth(float room)
    {
        // The library sets its tables up on first use, without a lock.
        static std::mutex creation;
        const std::lock_guard lock(creation);
        m_settings.reset(new_fluid_settings());
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", SampleRate);
        fluid_settings_setint(m_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.damp", 0.35);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.width", 1);
        m_synth.reset(new_fluid_synth(m_settings.get()));
        if (fluid_synth_sfload(m_synth.get(), SoundFont, true) == FLUID_FAILED)
            fail("cannot load the instruments in {}", SoundFont);
        for (int channel = 0; channel < 16; ++channel)
            fluid_synth_cc(m_synth.get(), channel, ReverbSend, static_cast<int>(room * 127));
    }

    void send(const MidiEvent& event)
    {
        fluid_synth_t* synth = m_synth.get();
        switch (event.kind) {
        case MidiEvent::NoteOn: fluid_synth_noteon(synth, event.channel, event.first, event.second); break;
        case MidiEvent::NoteOff: fluid_synth_noteoff(synth, event.channel, event.first); break;
        case MidiEvent::Control: fluid_synth_cc(synth, event.channel, event.first, event.second); break;
        case MidiEvent::Program: fluid_synth_program_change(synth, event.channel, event.first); break;
        // Two 7-bit halves, the low one first: 0 and 64 make 8192, the centre.
        case MidiEvent::Bend: fluid_synth_pitch_bend(synth, event.channel, event.second << 7 | event.first); break;
        default: break;
        }
    }

    void playUntil(double seconds, Wave& wave)
    {
        const size_t start = wave.frames.size();
        // Events at the same moment, such as the notes of a chord, need no frames between them.
        if (framesIn(seconds) <= start)
            return;
        wave.frames.resize(framesIn(seconds));
        // Taken after the resize, which may move the frames. Left and right are written
        // interleaved, as vec2 holds them.
        void* out = &wave.frames[start];
        fluid_synth_write_float(m_synth.get(), static_cast<int>(wave.frames.size() - start), out, 0, 2, out, 1, 2);
    }

private:
    // Declared before the synthesiser so that it is destroyed after it, as FluidSynth requires.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_synth{nullptr, delete_fluid_synth};
};

} // namespace

bool MidiTrack::hasNotes() const
{
    return std::ranges::find(events, MidiEvent::NoteOn, &MidiEvent::kind) != events.end();
}

Wave MidiTrack::play(float room) const
{
    Synth synth(room);
    Wave wave;
    for (const MidiEvent& event : events) {
        synth.playUntil(event.seconds, wave);
        synth.send(event);
    }
    synth.playUntil(wave.seconds() + TailSeconds, wave);
    return wave;
}

MidiFile::MidiFile(std::string_view bytes)
{
    ByteReader file(bytes);
    ByteReader header = file.chunk();
    header.take(4);
    const double ticksPerBeat = header.fixed(2);
    while (!file.atEnd())
        tracks.push_back(readTrack(file.chunk(), ticksPerBeat, secondsPerBeat));
}
