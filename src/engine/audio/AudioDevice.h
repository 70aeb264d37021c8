// The sound card, through SDL2_mixer. AudioSource drives it; game code never sees it.
#pragma once

#include "engine/audio/AudioClip.h"

class AudioDevice {
public:
    static std::unique_ptr<AudioDevice> open(); // null if there is no device
    ~AudioDevice();

    void play(int channel, AudioClipRef clip, bool loops);
    void stop(int channel);
    void setPaused(int channel, bool paused);
    void setMix(int channel, float volume, bool reverb);

private:
    struct Channel;

    AudioDevice();
    Channel& at(int channel);

    std::vector<std::unique_ptr<Channel>> m_channels;
};
