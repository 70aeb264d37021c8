// One channel that plays one clip at a time. Hold it as a plain member; it falls silent when it is destroyed.
// Its state follows the engine's steps and never the device, so the game behaves the same with or without sound.
#pragma once

#include "engine/audio/AudioClip.h"

class Audio;

enum class MixerGroup { None, Reverb };
constexpr const char* fieldNames(MixerGroup)
{
    return "None Reverb";
}

class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClipRef& clip() const { return m_clip; }
    void setClip(AudioClipRef clip); // stops whatever was playing; null clears it

    void play(); // from the start, at the present volume; nothing without a clip
    void stop();
    void pause();
    void unpause();
    bool isPlaying() const { return m_state == State::Playing; } // a paused source is not playing
    float time() const;                                          // seconds into the clip

    bool loops() const { return m_loops; }
    void setLoop(bool loops) { m_loops = loops; } // counts from the next play()
    float volume() const { return m_volume; }
    void setVolume(float volume); // clamped to 0..1
    bool isMuted() const { return m_muted; }
    void setMuted(bool muted);
    MixerGroup group() const { return m_group; }
    void setGroup(MixerGroup group);

private:
    friend class Audio;
    enum class State { Stopped, Playing, Paused };

    void advance();
    void sendMix() const;

    Audio& m_audio;
    int m_channel;
    AudioClipRef m_clip;
    State m_state = State::Stopped;
    int m_stepsPlayed = 0;
    float m_volume = 1;
    bool m_loops = false;
    bool m_muted = false;
    MixerGroup m_group = MixerGroup::None;
};
