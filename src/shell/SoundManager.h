// Music and sound effects by name: one looping music channel with fades, and a queue that feeds fifteen effect
// channels. A request for something that has not loaded yet waits until it has, within a bound.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Singleton.h"

#include <deque>
#include <set>

struct SoundVolume {
    float vol = 1;
    bool mute = false;
};

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int SE_CHANNEL_NUM = 15;
    // How long a request for a name that is not registered waits, once no bundle is loading.
    static constexpr float REQUEST_WAIT_SECONDS = 10;

    SoundVolume volumeSE, volumeBGM;
    AudioSource bgmSource;

    void loadBGM(const std::string& bundle) { load(bundle, bgmDic); }
    void loadSE(const std::string& bundle) { load(bundle, seDic); }
    bool isLoaded(const std::string& bundle) const { return loadedAssetBundleList.contains(bundle); }

    bool playBGM(const std::string& name); // false if that track is on already, even while it fades out
    void playFadeBGM(const std::string& name, double seconds);
    void stopBGM() { bgmSource.setClip(nullptr); }
    void stopFadeBGM(double seconds);

    void playSE(const std::string& name, int count = 0); // 0 plays it once
    void stopSE(const std::string& name);
    void stopSEAll();

    void chudan(); // pauses everything
    void chudanBGM();
    void chudanSEAll();
    void fukki(); // resumes, in the next step
    void fukkiBGM();
    void fukkiSEAll();

    // Once awake: the factor of a clip's volume, where a factor at or below 0 silences it.
    void setDefaultVolumeSE(const std::string& clip, float factor) { setDefaultVolume(clip, factor); }
    void setDefaultVolumeBGM(const std::string& clip, float factor) { setDefaultVolume(clip, factor); }

private:
    using Clips = std::unordered_map<std::string, AudioClipRef>;
    enum class Fade { None, In, Out };

    void onStarted() override;
    void onUpdate() override;

    void setDefaultVolume(const std::string& clip, float factor);
    void load(const std::string& bundle, Clips& clips);
    Routine loadBundle(std::string name, Clips* clips);
    Routine onceRegistered(std::string name, const Clips* clips, std::function<void()> request);
    void beginFade(Fade fade, double seconds);
    void updateMusic();
    void updateEffect(AudioSource& channel);
    void startNextEffect();
    void pause(AudioSource& channel);
    float factorOf(const AudioSource& channel) const;

    std::array<AudioSource, SE_CHANNEL_NUM> seSources;
    Clips bgmDic, seDic;
    std::unordered_map<std::string, float> normalizeDic;
    std::unordered_map<std::string, int> countDic; // plays still to make, shared by every channel with that effect
    std::deque<std::string> seRequestQueue;
    std::set<std::string> loadingAssetBundleList, loadedAssetBundleList;
    std::set<std::string> abandonedNames; // requests given up on, so that each is logged once
    std::vector<AudioSource*> pauseList;
    Fade m_fade = Fade::None;
    double m_fadeSeconds = 1, FadeDeltaTime = 0;
    bool isAwaken = false, isPause = false, _fukkiAction = false;
};

inline void playSound(const std::string& name)
{
    SoundManager::Instance().playSE(name);
}
