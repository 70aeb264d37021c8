/*
 * Reads sound effects from text and renders them. EffectRecipe::readAll() cuts a file into
 * recipes, and render() mixes a recipe's layers and then masters the result with the settings on
 * its heading. A line's words go into a Settings object, from which the playing code takes the
 * values it knows. finish() then rejects what is left over, so whatever a line may contain has to
 * be read before that call.
 */
#include "bake/sound/EffectRecipe.h"

#include "bake/sound/Midi.h"
#include "bake/sound/Score.h"
#include "bake/sound/Tone.h"
#include "base/Fault.h"
#include "base/Number.h"
#include "base/Text.h"

#include <random>

namespace {

// "C4" is 60; "F#5" and "Bb3" work too. A plain number is taken as it is.
int noteNumber(std::string_view name)
{
    // A letter's position is its semitone above C: D is at 2, F at 5, B at 11. The dots hold the
    // places of the black keys, which is why a dot is refused as a name.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    const size_t step = name.empty() || name[0] == '.' ? Octave.npos : Octave.find(name[0]);
    if (step == Octave.npos)
        return number::toInt(name);
    const int shift = name.substr(1).starts_with('#') - name.substr(1).starts_with('b');
    // "F#5" is 5 + 1 + 12 * 6 = 78, and "Bb3" is 11 - 1 + 12 * 4 = 58.
    return static_cast<int>(step) + shift + 12 * (number::toInt(name.substr(shift ? 2 : 1)) + 1);
}

// A word that starts with A to G is a note and becomes its frequency in equal temperament: A4 is
// note 69 and gives 440, C5 is 72 and gives about 523.25. Anything else must be a number.
float numberOrNote(const std::string& word)
{
    if (word.empty() || word[0] < 'A' || word[0] > 'G')
        return number::toFloat(word);
    return 440 * std::exp2((noteNumber(word) - 69) / 12.0f);
}

// The words of a line after the first: name=value settings, and plain words.
class Settings {
public:
    explicit Settings(std::span<const std::string> words)
    {
        for (const std::string& word : words) {
            // If a name is given twice, the later value replaces the earlier one.
            if (const size_t equals = word.find('='); equals != word.npos)
                m_unread[word.substr(0, equals)] = word.substr(equals + 1);
            else
                m_plain.push_back(word);
        }
    }

    std::vector<float> list(const std::string& name)
    {
        std::vector<float> values;
        // Extracting removes the entry, which marks it as read for finish(). A second read of the
        // same name would find nothing and give an empty list.
        if (const auto entry = m_unread.extract(name))
            for (const std::string& piece : text::split(entry.mapped(), ','))
                values.push_back(numberOrNote(piece));
        return values;
    }

    // As many numbers as `usual` has; those left out keep its values.
    std::vector<float> tuple(const std::string& name, std::vector<float> usual)
    {
        const std::vector<float> given = list(name);
        if (given.size() > usual.size())
            fail("\"{}\" has too many values", name);
        // The given values overwrite the front: "repeat=3,0.1" over 1, 0, 0 gives 3, 0.1, 0.
        std::ranges::copy(given, usual.begin());
        return usual;
    }

    // Both ends of the range are allowed. The usual value is tested as well, so it has to lie
    // within the range that the caller passes.
    float within(const std::string& name, float usual, float low, float high)
    {
        const float value = tuple(name, {usual})[0];
        if (value < low || value > high)
            fail("\"{}\" must be from {} to {}", name, low, high);
        return value;
    }

    // Empties the list, so that finish() accepts the words. Layers that never call this have any
    // plain word reported as an unknown setting.
    Strings takePlainWords() { return std::exchange(m_plain, {}); }

    void finish() const
    {
        if (!m_unread.empty() || !m_plain.empty())
            fail("unknown setting \"{}\"", m_unread.empty() ? m_plain[0] : m_unread.begin()->first);
    }

private:
    std::map<std::string, std::string> m_unread;
    Strings m_plain;
};

Tone readTone(Tone::Shape shape, Settings& settings)
{
    Tone tone{shape, settings.within("time", 0.2f, 0.001f, 20), settings.list("pitch"), settings.list("low"),
              settings.list("band")};
    if (shape != Tone::Shape::Noise && tone.pitch.empty())
        fail("a tone needs a pitch");
    // Curves that were left out are skipped, because an empty range has no minimum.
    for (const auto* curve : {&tone.pitch, &tone.lowPass, &tone.bandPass})
        if (!curve->empty() && std::ranges::min(*curve) <= 0)
            fail("a frequency must be above 0");
    tone.resonance = settings.within("q", tone.resonance, 0.1f, 50);
    // The limits of attack and release depend on the length, which must be read before them.
    // Release by default fills the time that the attack leaves.
    tone.attack = settings.within("attack", tone.attack, 0, tone.seconds);
    tone.release = settings.within("release", tone.seconds - tone.attack, 0, tone.seconds);
    tone.curve = settings.within("curve", tone.curve, 0.1f, 20);
    const auto wobble = [&](const char* name) {
        const std::vector<float> values = settings.tuple(name, {0, 0});
        return Tone::Wobble{values[0], values[1]};
    };
    tone.vibrato = wobble("vibrato");
    tone.tremolo = wobble("tremolo");
    return tone;
}

Wave playTones(Tone::Shape shape, Settings& settings)
{
    const Tone tone = readTone(shape, settings);
    const std::vector<float> repeat = settings.tuple("repeat", {1, 0, 0});   // count, interval, semitones each time
    const std::vector<float> scatter = settings.tuple("scatter", {0, 0, 0}); // count, seconds, semitones either way
    if (repeat[1] < 0 || scatter[1] < 0)
        fail("a time cannot be negative");

    // The seed comes from the tone's length alone, so a recipe sounds the same at each bake. Draws
    // are taken in a fixed order; adding or moving one changes the effects that use scatter.
    std::mt19937 random(static_cast<unsigned>(framesIn(tone.seconds)));
    // Keeps 24 bits, which a float holds exactly, so the result is at least 0 and stays below 1.
    // The standard distributions could give other numbers with another library.
    const auto unit = [&] { return static_cast<float>(random() >> 8) / (1 << 24); };
    Wave wave;
    for (int i = 0; i < scatter[0]; ++i) {
        // Each tone starts at random within its own slot, which avoids clumps: with "scatter=10,2"
        // tone 3 begins between 0.6 and 0.8 seconds.
        const float when = (i + unit()) / scatter[0] * scatter[1];
        const float semitones = (2 * unit() - 1) * scatter[2];
        const float gain = 0.35f + 0.65f * unit();
        const float pan = 1.2f * unit() - 0.6f;
        wave.add(tone.play(semitones, random()), framesIn(when), gain, pan);
    }
    // Repeats are played only without scatter. "repeat=3,0.1,2" starts at 0, 0.1 and 0.2 seconds,
    // raised by 0, 2 and 4 semitones.
    for (int i = 0; i < repeat[0] && scatter[0] == 0; ++i)
        wave.add(tone.play(i * repeat[2], random()), framesIn(i * repeat[1]), 1);
    return wave;
}

// Words such as C5, C5+E5+G5:4 (a chord four steps long) and -:2 (a rest).
Wave playNotes(bool drums, Settings& settings)
{
    constexpr uint8_t Velocity = 105;
    const uint8_t channel = drums ? MidiEvent::DrumChannel : 0;
    const float step = settings.within("step", 0.1f, 0.001f, 10);
    const float ring = settings.within("ring", 0, 0, 10);
    MidiTrack track{{{0, MidiEvent::Program, channel, static_cast<uint8_t>(settings.within("program", 0, 0, 127))}}};
    double now = 0;
    for (const std::string& word : settings.takePlainWords()) {
        const Strings pieces = text::split(word, ':');
        // With a step of 0.1, "C5:4" lasts 0.4 seconds, and a word without a colon lasts one step.
        const double length = step * (pieces.size() > 1 ? number::toFloat(pieces[1]) : 1);
        for (const std::string& name : pieces[0] == "-" ? Strings() : text::split(pieces[0], '+')) {
            const auto note = static_cast<uint8_t>(noteNumber(name));
            track.events.push_back({now, MidiEvent::NoteOn, channel, note, Velocity});
            // With no ring a note stops at nine tenths of its length, so the same note can be
            // struck again after it. Ring lengthens the sound but does not delay the next word.
            track.events.push_back({now + length * 0.9 + ring, MidiEvent::NoteOff, channel, note});
        }
        now += length;
    }
    // A ringing note ends after later ones have begun, so the events are out of order until now.
    // The sort must be stable to keep the program change ahead of the first note, as both are at
    // time 0.
    std::ranges::stable_sort(track.events, {}, &MidiEvent::seconds);
    return track.play(settings.within("room", 0.3f, 0, 1));
}

Wave playLayer(const std::string& kind, Settings& settings)
{
    if (kind == "notes" || kind == "drums")
        return playNotes(kind == "drums", settings);
    // The position in this list is cast to Tone::Shape, so the order must match that enum.
    constexpr std::string_view Shapes[] = {"sine", "triangle", "square", "saw", "noise"};
    const auto shape = std::ranges::find(Shapes, kind);
    if (shape == std::end(Shapes))
        fail("unknown layer \"{}\"", kind);
    return playTones(static_cast<Tone::Shape>(shape - Shapes), settings);
}

void addLayer(Wave& mix, const Strings& words)
{
    Settings settings(std::span(words).subspan(1));
    const Wave layer = playLayer(words[0], settings);
    const float at = settings.within("at", 0, 0, 20);
    const float level = settings.within("level", 0, -60, 20);
    const float pan = settings.within("pan", 0, -1, 1);
    settings.finish();
    // Must come before the levelling below, which would otherwise try to raise silence to full
    // loudness.
    if (layer.peak() < 1e-4f)
        fail("the layer is silent");
    // Layers are brought to a common loudness before `level` applies. One that measures 6 dB under
    // EffectLoudness is raised by 6 dB at level 0, so `level` compares layers whatever their
    // source.
    mix.add(layer, framesIn(at), fromDecibels(EffectLoudness + level - layer.burstLoudness()), pan);
}

void master(Wave& mix, const Strings& heading)
{
    // Skips the word "effect" and the name.
    Settings settings(std::span(heading).subspan(2));
    const float level = settings.within("level", 0, -30, 10);
    const float echo = settings.within("echo", 0, 0, 1);
    settings.finish();
    if (mix.frames.empty())
        fail("the effect has no layers");
    // The echoes are made from this copy, or each would repeat the ones before it. With "echo=0.2"
    // they come at 0.2, 0.4 and 0.6 seconds, at -10, -20 and -30 dB, on alternate sides.
    const Wave dry = mix;
    for (int i = 1; i <= 3 && echo > 0; ++i)
        mix.add(dry, framesIn(i * echo), fromDecibels(-10.0f * i), i % 2 ? 0.5f : -0.5f);
    // Loudness is measured with the echoes in. The limiter has to follow, since this gain can lift
    // peaks over the ceiling.
    mix.amplify(fromDecibels(EffectLoudness + level - mix.burstLoudness()));
    mix.limit(PeakCeiling, false);
    mix.trimEnd();
}

} // namespace

std::vector<EffectRecipe> EffectRecipe::readAll(const fs::path& file)
{
    std::vector<EffectRecipe> recipes;
    int number = 0;
    for (const std::string& line : text::split(files::read(file), '\n')) {
        // Counted before blank lines and comments are skipped, so that errors show the line's
        // number in the file.
        ++number;
        const Strings words = text::words(line);
        if (words.empty() || words[0].starts_with('#'))
            continue;
        if (words[0] == "effect" && words.size() > 1)
            recipes.push_back({words[1], files::display(file)});
        if (recipes.empty())
            throw ContentError(files::display(file), number, "expected \"effect NAME\"");
        // The heading is stored too and becomes lines[0], which render() depends on.
        recipes.back().lines.push_back({number, line});
    }
    return recipes;
}

Wave EffectRecipe::render() const
{
    Wave mix;
    const auto apply = [&](const Line& line, void (*step)(Wave&, const Strings&)) {
        try {
            step(mix, text::words(line.text));
        } catch (const Fault& fault) {
            throw ContentError(file, line.number, fault.what());
        }
    };
    for (const Line& layer : std::span(lines).subspan(1))
        apply(layer, addLayer);
    // The heading is applied last, because echo and loudness need the complete mix.
    apply(lines[0], master);
    return mix;
}
