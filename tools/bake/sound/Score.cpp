/*
 * Renders an ABC tune by reading its voices and mix changes directly, then letting abc2midi
 * produce the notes. Tracks are matched to voices by position, and tracks beyond the voices count
 * as accompaniment. Each track is played by itself, brought to its role's loudness and added to
 * the mix, which is then folded into a loop, levelled and limited.
 */
#include "bake/sound/Score.h"

#include "bake/sound/Midi.h"
#include "base/Fault.h"
#include "base/Number.h"
#include "base/Text.h"

#include <glib.h>
#include <unistd.h>

namespace {

struct Role {
    std::string_view name;
    float level; // decibels from the melody
    float pan;
    float room;
};

// "chords" and "drums" are the tracks that the notation's %%MIDI gchord and drum patterns make.
constexpr Role Roles[] = {
    {"lead", 0, -0.1f, 0.55f}, {"answer", 0, 0.1f, 0.55f},      {"counter", -7, 0.4f, 0.65f},
    {"bass", -5.5f, 0, 0.05f}, {"chords", -6.5f, -0.35f, 0.5f}, {"drums", -10, 0.1f, 0.25f},
};

class Score {
public:
    explicit Score(const fs::path& file) : m_path(file), m_file(files::display(file))
    {
        int lineNumber = 0;
        for (const std::string& line : text::split(files::read(file), '\n')) {
            ++lineNumber;
            if (line.starts_with("V:"))
                readVoice(text::words(line.substr(2)), lineNumber);
            else if (line.starts_with("%%mix"))
                readMix(text::words(line), lineNumber);
        }
        if (m_voices.empty())
            throw ContentError(m_file, 1, "a score needs a voice (V:lead)");
    }

    Wave render() const
    {
        MidiFile midi(convert());
        std::erase_if(midi.tracks, [](const MidiTrack& track) { return !track.hasNotes(); });
        // Voices are matched by position, so a declared voice without a track would shift the
        // roles of those after it.
        if (midi.tracks.size() < m_voices.size())
            fail("a voice has no notes");
        // The first voice sets the length of the loop for all the parts.
        const int beats = midi.tracks[0].beats;

        Wave mix;
        for (size_t i = 0; i < midi.tracks.size(); ++i) {
            const MidiTrack& track = midi.tracks[i];
            const Role role = roleOf(i, track);
            const Wave part = track.play(role.room);
            const float change = m_changes.contains(role.name) ? m_changes.at(role.name) : 0;
            // The part's own loudness is cancelled out: a bass measured at -26 with a change of -2
            // gets -20 - 5.5 - 2 + 26 = -1.5 decibels.
            mix.add(part, 0, fromDecibels(MusicLoudness + role.level + change - part.loudness()), role.pan);
        }
        // Folding comes first because the ringing it adds to the start alters both loudness and
        // peaks. Limiting comes last because the gain before it can lift peaks over the ceiling.
        mix.foldIntoLoop(framesIn(beats * midi.secondsPerBeat));
        mix.amplify(fromDecibels(MusicLoudness - mix.loudness()));
        mix.limit(PeakCeiling, true);
        return mix;
    }

private:
    const Role& role(std::string_view name, int line) const
    {
        const auto found = std::ranges::find(Roles, name, &Role::name);
        if (found == std::end(Roles))
            throw ContentError(m_file, line, fmt::format("unknown voice \"{}\"", name));
        return *found;
    }

    Role roleOf(size_t index, const MidiTrack& track) const
    {
        if (index < m_voices.size())
            return m_voices[index];
        // An event is sure to exist, since render() has dropped the tracks without notes.
        return role(track.events.back().channel == MidiEvent::DrumChannel ? "drums" : "chords", 1);
    }

    void readVoice(const Strings& words, int line)
    {
        const Role& named = role(words.empty() ? "" : words[0], line);
        // A voice may be named on several V: lines; its first one decides its place in the order
        // of tracks.
        if (std::ranges::find(m_voices, named.name, &Role::name) == m_voices.end())
            m_voices.push_back(named);
    }

    void readMix(const Strings& words, int line)
    {
        const auto change = words.size() == 3 ? number::tryFloat(words[2]) : std::nullopt;
        if (!change)
            throw ContentError(m_file, line, "expected \"%%mix voice decibels\"");
        // The key is the name held in Roles, not the word just read: the map stores views, and the
        // words are gone after this call. A later line for the same voice replaces the earlier
        // one.
        m_changes[role(words[1], line).name] = *change;
    }

    std::string convert() const
    {
        std::string output = fs::temp_directory_path() / "hoshinagi-XXXXXX";
        // mkstemp() fills in the X's in place and creates the file, so scores rendered at the same
        // time get separate outputs. Only the name is needed, hence the close.
        close(mkstemp(output.data()));
        const char* arguments[] = {"abc2midi", m_path.c_str(), "-o", output.c_str(), nullptr};
        gchar* printed = nullptr;
        const bool ran = g_spawn_sync(nullptr, const_cast<gchar**>(arguments), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                      nullptr, &printed, nullptr, nullptr, nullptr);
        const std::string report = printed ? printed : "";
        g_free(printed);
        std::string midi = files::read(output);
        fs::remove(output);
        // Both checks wait until the temporary file has been removed, so neither a failed start
        // nor a complaint leaves it behind. The exit status is not asked for; the printed report
        // decides.
        if (!ran)
            fail("abc2midi cannot be run");
        rejectComplaints(report);
        return midi;
    }

    // Warnings count too: most are bars or voices of the wrong length. They read "Error in line-char 12-4 : what".
    void rejectComplaints(const std::string& report) const
    {
        for (const std::string& line : text::split(report, '\n')) {
            if (!line.starts_with("Error") && !line.starts_with("Warning"))
                continue;
            int lineNumber = 1;
            std::sscanf(line.c_str(), "%*s in line-char %d", &lineNumber);
            throw ContentError(m_file, std::max(lineNumber, 1),
                               std::string(text::trim(line.substr(line.find(':') + 1))));
        }
    }

    fs::path m_path;
    std::string m_file;
    std::vector<Role> m_voices;
    std::map<std::string_view, float> m_changes;
};

} // namespace

Wave renderScore(const fs::path& file)
try {
    return Score(file).render();
} catch (const Fault& fault) {
    throw ContentError(files::display(file), 1, fault.what());
}
