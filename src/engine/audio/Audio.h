// The engine's sound: which clips and bundles were baked, the live sources, and the device if there is one.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Engine.h"

#include <map>

class AudioDevice;
class AudioSource;

class Audio : public System {
public:
    Audio();
    ~Audio() override;
    static Audio& get() { return Engine::system<Audio>(); }

    // Call it before any bundle is loaded. Without it, or without a sound card, everything runs the same in silence.
    void openDevice();
    AudioDevice* device() const { return m_device.get(); }

    bool hasClip(std::string_view name) const;
    // The bundle's clips, without samples; null if there is no such bundle. SoundBundle loads them.
    const std::vector<AudioClip>* listing(std::string_view bundle) const;
    bool isPlaying(std::string_view clipName) const;

    void step(Phase phase) override;

private:
    friend class AudioSource;
    int attach(AudioSource& source);
    void detach(int channel) { m_sources[channel] = nullptr; }

    std::map<std::string, std::vector<AudioClip>, std::less<>> m_bundles;
    std::vector<AudioSource*> m_sources; // by channel
    std::unique_ptr<AudioDevice> m_device;
};
