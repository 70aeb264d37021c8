/*
 * Keeps a source's state by counting engine steps, and passes each order on to the device if there
 * is one. Nothing is read back from the device, so time and the end of a clip come from the count
 * alone. The channel is held from construction to destruction, and changes of volume, mute or
 * group are sent at once.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"

AudioSource::AudioSource() : m_audio(Audio::get()), m_channel(m_audio.attach(*this)) {}

AudioSource::~AudioSource()
{
    // While the channel is still this source's own; after detach() another source may get it.
    stop();
    m_audio.detach(m_channel);
}

void AudioSource::setClip(AudioClipRef clip)
{
    stop();
    m_clip = std::move(clip);
}

void AudioSource::play()
{
    if (!m_clip)
        return;
    m_state = State::Playing;
    m_stepsPlayed = 0;
    // Sent ahead of the sound, so that it starts at the right volume.
    sendMix();
    if (AudioDevice* device = m_audio.device())
        device->play(m_channel, m_clip, m_loops);
}

void AudioSource::stop()
{
    // After a natural end the device, which runs a little behind the steps, is left to finish.
    if (std::exchange(m_state, State::Stopped) == State::Stopped)
        return;
    m_stepsPlayed = 0;
    if (AudioDevice* device = m_audio.device())
        device->stop(m_channel);
}

void AudioSource::pause()
{
    if (m_state != State::Playing)
        return;
    m_state = State::Paused;
    if (AudioDevice* device = m_audio.device())
        device->setPaused(m_channel, true);
}

void AudioSource::unpause()
{
    if (m_state != State::Paused)
        return;
    m_state = State::Playing;
    if (AudioDevice* device = m_audio.device())
        device->setPaused(m_channel, false);
}

float AudioSource::time() const
{
    // The count runs on through loops: five seconds into a looping clip of two seconds gives 1.
    return m_clip ? std::fmod(m_stepsPlayed * Time::delta, m_clip->seconds) : 0;
}

void AudioSource::setVolume(float volume)
{
    m_volume = volume > 0 ? std::min(volume, 1.0f) : 0; // a fade of no length gives NaN
    sendMix();
}

void AudioSource::setMuted(bool muted)
{
    m_muted = muted;
    sendMix();
}

void AudioSource::setGroup(MixerGroup group)
{
    m_group = group;
    sendMix();
}

void AudioSource::advance()
{
    // The order matters: a paused source is not counted, while a looping one is counted but never
    // ends here.
    if (m_state != State::Playing || ++m_stepsPlayed < Time::stepsIn(m_clip->seconds) || m_loops)
        return;
    m_state = State::Stopped;
    m_stepsPlayed = 0;
}

void AudioSource::sendMix() const
{
    // Muting leaves m_volume alone, so unmuting brings the old level back.
    if (AudioDevice* device = m_audio.device())
        device->setMix(m_channel, m_muted ? 0 : m_volume, m_group == MixerGroup::Reverb);
}
