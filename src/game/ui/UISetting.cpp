/*
 * Keeps four widgets and a sound channel's mute flag in step for music and for effects. controlsOf
 * gathers what belongs to a channel, and setMuted applies one state to all of it. Init reads the
 * state from the store, and switchMute turns it round and writes it back.
 */
#include "game/ui/UISetting.h"

#include "data/store/MySQL.h"
#include "engine/scene/Fields.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "shell/MainEngine.h"
#include "shell/SoundManager.h"

// It holds references, so it is made anew for each use, and the fields behind it must be set by
// then.
struct UISetting::Controls {
    const char* storeKey;
    SoundVolume& volume;
    Toggle& mute;
    Node& sign;
    OpacityGroup& gauge;
    Slider& slider;

    void setMuted(bool muted) const
    {
        volume.mute = muted;
        mute.setOn(muted);
        sign.setShown(muted);
        gauge.setGrey(muted);
        slider.setInteractable(!muted);
    }
};

UISetting::Controls UISetting::controlsOf(Channel channel) const
{
    SoundManager& sound = SoundManager::Instance();
    if (channel == Channel::Music)
        return {"bgmMute", sound.volumeBGM, *m_MuteBGM, *m_MuteBGMIcon, *m_MuteBGMGauge, *m_BGM};
    return {"seMute", sound.volumeSE, *m_MuteSE, *m_MuteSEIcon, *m_MuteSEGauge, *m_SE};
}

void UISetting::Init()
{
    // A key that was never stored does not equal 1, so the channel starts unmuted.
    for (const Controls& controls : {controlsOf(Channel::Music), controlsOf(Channel::Effects)})
        controls.setMuted(MainEngine::Instance().so->get<int>(controls.storeKey) == 1);
}

void UISetting::switchMute(Channel channel)
{
    const Controls controls = controlsOf(channel);
    // The toggle's present state decides, and setMuted then sets the toggle itself.
    const bool muted = !controls.mute.isOn();
    controls.setMuted(muted);
    MainEngine::Instance().so->data[controls.storeKey] = muted ? 1 : 0;
}

void UISetting::declare(Fields& fields)
{
    FIELD(m_Settings);
    FIELD(m_Setting);
    FIELD(m_Howto);
    FIELD(m_HowtoButton);
    FIELD(m_BGM);
    FIELD(m_SE);
    FIELD(m_MuteBGM);
    FIELD(m_MuteSE);
    FIELD(m_MuteBGMIcon);
    FIELD(m_MuteSEIcon);
    FIELD(m_MuteBGMGauge);
    FIELD(m_MuteSEGauge);
}
