/*
 * Reads the baked index into clips grouped by bundle, and keeps a table of sources in which a
 * source's index is also its channel on the device. A source takes its slot while it is built and
 * empties it when destroyed, so the table may hold nulls. The input phase of a step moves the
 * sources on, with or without a device.
 */
#include "engine/audio/Audio.h"

#include "base/Number.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace {

// Tab-separated: bundle, clip, file, seconds.
constexpr const char* IndexFile = "sounds.tsv";

} // namespace

Audio::Audio()
{
    // With no index there are no bundles, and listing() answers null for any name.
    if (!Assets::get().exists(IndexFile))
        return;
    int lineNumber = 0;
    for (const std::string& line : text::split(text::trim(Assets::get().read(IndexFile)), '\n')) {
        ++lineNumber;
        const Strings fields = text::split(line, '\t');
        // A row without four fields, or whose seconds are no number, leaves this empty and throws
        // below unless the row is blank.
        const auto seconds = fields.size() == 4 ? number::tryFloat(fields[3]) : std::nullopt;
        if (seconds)
            m_bundles[fields[0]].push_back({fields[1], fields[2], *seconds});
        else if (!line.empty())
            throw ContentError(IndexFile, lineNumber, "not a clip");
    }
}

// Defined here because the header only declares AudioDevice, and unique_ptr needs the whole type
// to delete it.
Audio::~Audio() = default;

void Audio::openDevice()
{
    if (!m_device)
        m_device = AudioDevice::open();
}

bool Audio::hasClip(std::string_view name) const
{
    return std::ranges::any_of(m_bundles, [&](const auto& bundle) {
        return std::ranges::find(bundle.second, name, &AudioClip::name) != bundle.second.end();
    });
}

const std::vector<AudioClip>* Audio::listing(std::string_view bundle) const
{
    const auto found = m_bundles.find(bundle);
    return found == m_bundles.end() ? nullptr : &found->second;
}

bool Audio::isPlaying(std::string_view clipName) const
{
    return std::ranges::any_of(m_sources, [&](const AudioSource* source) {
        // A playing source has a clip, so isPlaying() must be asked before the name is read.
        return source && source->isPlaying() && source->clip()->name == clipName;
    });
}

void Audio::step(Phase phase)
{
    if (phase != Phase::Input)
        return;
    for (AudioSource* source : m_sources)
        if (source)
            source->advance();
}

int Audio::attach(AudioSource& source)
{
    // The lowest empty slot is used again: with channels 0 to 2 and 1 given back, the next source
    // gets 1.
    auto free = std::ranges::find(m_sources, nullptr);
    if (free == m_sources.end())
        free = m_sources.insert(free, nullptr);
    *free = &source;
    return static_cast<int>(free - m_sources.begin());
}
