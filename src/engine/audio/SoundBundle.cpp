/*
 * Looks up a bundle's clips and, if there is a device, decodes their Ogg files on another thread.
 * Names and paths are gathered in the constructor, so the thread works on its own copies. The
 * result is all or nothing: one file that fails leaves the bundle without clips. Without a device
 * the clips carry only names and lengths.
 */
#include "engine/audio/SoundBundle.h"

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

// The mixer's own loader would hold the device's lock while it decodes, and a track takes long enough to be heard.
std::vector<int16_t> decode(const std::filesystem::path& file)
{
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0)
        return {};
    // The total counts frames, hence two samples for each; a negative total means an error and is
    // taken as none.
    std::vector<int16_t> samples(std::max<ogg_int64_t>(ov_pcm_total(&ogg, -1), 0) * 2);
    std::span<std::byte> rest = std::as_writable_bytes(std::span(samples));
    while (!rest.empty()) {
        // One call may give fewer bytes than asked for, so it is repeated until the buffer is
        // full.
        const long count = ov_read(&ogg, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size()),
                                   std::endian::native == std::endian::big, sizeof(int16_t), true, nullptr);
        if (count <= 0)
            break;
        rest = rest.subspan(count);
    }
    ov_clear(&ogg);
    // A file that ends early is refused whole. So is a mono one, which fills only half of the
    // buffer.
    return rest.empty() ? std::move(samples) : std::vector<int16_t>();
}

// `files` is empty when no samples are wanted.
std::vector<AudioClipRef> load(std::vector<AudioClip> listing, const std::vector<std::filesystem::path>& files)
{
    // The files stand in the same order as the listing. When there are none the loop is skipped
    // and the clips stay without samples.
    for (size_t i = 0; i < files.size(); ++i) {
        listing[i].samples = decode(files[i]);
        if (listing[i].samples.empty())
            return {};
    }
    std::vector<AudioClipRef> clips;
    clips.reserve(listing.size());
    for (AudioClip& clip : listing)
        clips.push_back(std::make_shared<AudioClip>(std::move(clip)));
    return clips;
}

} // namespace

SoundBundle::SoundBundle(std::string_view name) : m_firstFrame(Time::frame())
{
    std::vector<AudioClip> listing;
    if (const auto* known = Audio::get().listing(name))
        listing = *known;
    else
        logWarning("there is no sound bundle \"{}\"", name);

    std::vector<std::filesystem::path> files;
    if (Audio::get().device())
        for (const AudioClip& clip : listing)
            files.push_back(Assets::get().path(clip.file));
    // Deferred work runs inside the first clips() call, and with no files it is too little to need
    // a thread.
    m_clips = std::async(files.empty() ? std::launch::deferred : std::launch::async, load, std::move(listing), files);
}

bool SoundBundle::isDone() const
{
    // Deferred work reports deferred and not timeout, so it counts as done from the next frame on.
    return Time::frame() > m_firstFrame && m_clips.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}
