/*
 * Opens the sound card through SDL_mixer and plays clips on numbered channels, which are made when
 * first used. Each channel keeps the clip, the chunk that points into it and the reverb, because
 * the mixer's thread reads them while the sound plays. Hence a channel is halted before its state
 * is replaced, and the mixer is closed before the channels are freed.
 */
#include "engine/audio/AudioDevice.h"

#include "base/Log.h"
#include "engine/audio/Reverb.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

namespace {

// At 44100 frames a second one buffer lasts about 11.6 ms.
constexpr int BufferFrames = 512;

// With no sound card the system's sound library prints a page of complaints, which would bury a real error.
class SilencedErrorStream {
public:
    SilencedErrorStream()
    {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    SilencedErrorStream(const SilencedErrorStream&) = delete;
    SilencedErrorStream& operator=(const SilencedErrorStream&) = delete;
    ~SilencedErrorStream()
    {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    // A member initializer runs before the constructor's body, so this copies the real error
    // stream before it is replaced.
    int m_saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace

// Held by pointer, since the mixer keeps addresses in here that must not move when the list of
// channels grows.
struct AudioDevice::Channel {
    AudioClipRef clip; // keeps the chunk's samples alive
    Mix_Chunk chunk{};
    std::atomic<bool> wet = false;
    std::optional<Reverb> reverb; // the mixer's thread has it while the channel plays

    static void applyReverb(int, void* stream, int bytes, void* data)
    {
        Channel& channel = *static_cast<Channel*>(data);
        // Built at the first wet block only. Once there it also runs on dry blocks, so that the
        // echo can fade out.
        if (channel.wet && !channel.reverb)
            channel.reverb.emplace();
        if (channel.reverb)
            channel.reverb->process({static_cast<int16_t*>(stream), bytes / sizeof(int16_t)}, channel.wet);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::open()
{
    // The guard lives to the end of the if statement, so the error stream is back before the line
    // is logged.
    if (const SilencedErrorStream silence; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // With no changes allowed SDL converts for the card, and clips can be mixed as they are.
        if (Mix_OpenAudioDevice(AudioClip::sampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0)
            return std::unique_ptr<AudioDevice>(new AudioDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logInfo("no sound device: {}", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice()
{
    // The members are destroyed after this body, when the mixer no longer reads their samples.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::play(int channel, AudioClipRef clip, bool loops)
{
    // Must come first: the halted channel lets go of the clip, chunk and reverb that are replaced
    // below. It also silences the channel when the new clip has no samples.
    stop(channel);
    if (clip->samples.empty())
        return;
    Channel& state = at(channel);
    state.clip = std::move(clip);
    // The chunk only borrows the samples; state.clip owns them.
    state.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(state.clip->samples.data()));
    state.chunk.alen = static_cast<Uint32>(state.clip->samples.size() * sizeof(int16_t));
    state.chunk.volume = MIX_MAX_VOLUME;
    // Otherwise the last clip's echo would sound in this one.
    state.reverb.reset();
    // The mixer drops a channel's effects whenever it stops.
    Mix_RegisterEffect(channel, Channel::applyReverb, nullptr, &state);
    Mix_PlayChannel(channel, &state.chunk, loops ? -1 : 0);
}

void AudioDevice::stop(int channel)
{
    // Called for its effect: it makes the channel if it is new.
    at(channel);
    Mix_HaltChannel(channel);
}

void AudioDevice::setPaused(int channel, bool paused)
{
    at(channel);
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void AudioDevice::setMix(int channel, float volume, bool reverb)
{
    // Atomic, as the mixer's thread reads it in applyReverb. The volume goes from 0..1 to 0..128,
    // so 0.5 becomes 64.
    at(channel).wet = reverb;
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

AudioDevice::Channel& AudioDevice::at(int channel)
{
    // Asking for channel 3 when there are none makes 0 to 3, and the mixer is given the same
    // number.
    while (std::ssize(m_channels) <= channel) {
        m_channels.push_back(std::make_unique<Channel>());
        Mix_AllocateChannels(static_cast<int>(m_channels.size()));
    }
    return *m_channels[channel];
}
