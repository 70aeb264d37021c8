/*
 * Plays music and effects by clip name. Bundles fill the two clip tables in the background, and a
 * request for a missing name is parked in onceRegistered, which repeats it when the clip arrives.
 * Effects pass through a queue that onUpdate empties into free channels, while music goes straight
 * to its one source and has its volume worked out anew in each step. Pausing notes the channels
 * that were sounding in pauseList, and a resume is only flagged, to be carried out by onUpdate.
 */
#include "shell/SoundManager.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/audio/SoundBundle.h"
#include "shell/VolumePreset.h"

void SoundManager::onStarted()
{
    // Must be set before the presets, since setDefaultVolume ignores calls made earlier.
    isAwaken = true;
    VolumePreset::init(*this);
}

void SoundManager::setDefaultVolume(const std::string& clip, float factor)
{
    if (isAwaken)
        normalizeDic[clip] = std::max(factor, 0.0f);
}

void SoundManager::load(const std::string& bundle, Clips& clips)
{
    // The insertion doubles as the test: a second request for a bundle still on its way inserts
    // nothing and starts no routine.
    if (!isLoaded(bundle) && loadingAssetBundleList.insert(bundle).second)
        start(loadBundle(bundle, &clips));
}

// The name is taken by value because the routine outlives the call. A bundle that fails leaves the
// loading list without being marked as loaded, so it can be asked for again.
Routine SoundManager::loadBundle(std::string name, Clips* clips)
{
    const SoundBundle bundle(name);
    co_await until([&] { return bundle.isDone(); });
    loadingAssetBundleList.erase(name);
    if (!bundle.isLoaded())
        co_return;
    for (const AudioClipRef& clip : bundle.clips()) {
        (*clips)[clip->name] = clip;
        logInfo("{}{}を追加しました", clips == &bgmDic ? "BGM DATA:" : "SE DATA:", clip->name);
        if (normalizeDic.contains(clip->name))
            logInfo("{}追加済み", clip->name);
    }
    loadedAssetBundleList.insert(name);
}

// A name that no bundle brings would otherwise be waited for all run long, one routine for each request. It is given
// up once no bundle is on its way and the bound has passed, and each such name is logged the first time only.
Routine SoundManager::onceRegistered(std::string name, const Clips* clips, std::function<void()> request)
{
    const auto registered = [&] { return isAwaken && clips->contains(name); };
    float waited = 0;
    co_await until([&] {
        // The time runs from the request, bundle loading included. If a bundle arrives after 12
        // seconds without the name, the request is given up at the next test, not 10 seconds
        // later.
        waited += Time::delta;
        return registered() || (waited >= REQUEST_WAIT_SECONDS && loadingAssetBundleList.empty());
    });
    if (registered()) {
        request();
        co_return;
    }
    if (abandonedNames.insert(name).second)
        logWarning("{}{}が読み込まれないので再生しません", clips == &bgmDic ? "BGM DATA:" : "SE DATA:", name);
}

bool SoundManager::playBGM(const std::string& name)
{
    logInfo("playBGM{}", name);
    if (name.empty())
        return false;
    if (!isAwaken || !bgmDic.contains(name)) {
        // The routine calls playBGM again once the clip is there. True means here that the request
        // was taken, not that the track is sounding.
        start(onceRegistered(name, &bgmDic, [this, name] { playBGM(name); }));
        return true;
    }
    if (bgmSource.clip() == bgmDic.at(name))
        return false;

    // A fade-out still running would go on to stop the new track.
    if (m_fade == Fade::Out)
        m_fade = Fade::None;
    bgmSource.setClip(bgmDic.at(name));
    bgmSource.setLoop(true);
    bgmSource.play();
    // Music begun during a pause is put on pauseList at once, so that the next resume lets it
    // sound.
    if (isPause)
        pause(bgmSource);
    return true;
}

void SoundManager::playFadeBGM(const std::string& name, double seconds)
{
    if (!playBGM(name))
        return;
    beginFade(Fade::In, seconds);
    bgmSource.setVolume(0); // or its first instant would sound at full volume
}

void SoundManager::stopFadeBGM(double seconds)
{
    // A fade advances only while a clip is set, so without one there is nothing to start.
    if (bgmSource.clip())
        beginFade(Fade::Out, seconds);
}

void SoundManager::beginFade(Fade fade, double seconds)
{
    m_fade = fade;
    m_fadeSeconds = seconds;
    FadeDeltaTime = 0;
}

void SoundManager::playSE(const std::string& name, int count)
{
    // The count belongs to the name, not to the request. Asking again replaces the plays left,
    // while a name already queued is not queued twice.
    countDic[name] = count;
    if (!isAwaken || !seDic.contains(name))
        start(onceRegistered(name, &seDic, [this, name, count] { playSE(name, count); }));
    else if (!contains(seRequestQueue, name))
        seRequestQueue.push_back(name);
}

void SoundManager::stopSE(const std::string& name)
{
    std::erase(seRequestQueue, name);
    for (AudioSource& channel : seSources) {
        if (channel.clip() && channel.clip()->name == name)
            channel.setClip(nullptr);
    }
}

void SoundManager::stopSEAll()
{
    seRequestQueue.clear();
    for (AudioSource& channel : seSources)
        channel.setClip(nullptr);
}

void SoundManager::onUpdate()
{
    updateMusic();
    for (AudioSource& channel : seSources)
        updateEffect(channel);
    // At most one effect starts in a step, and queued ones wait out a pause.
    if (!isPause && !seRequestQueue.empty())
        startNextEffect();
    // Resuming comes last, after updateEffect has emptied or restarted the paused effect channels.
    // That is why a listed channel may have no clip here.
    if (std::exchange(_fukkiAction, false)) {
        for (AudioSource* channel : std::exchange(pauseList, {})) {
            logInfo("サウンドのネーム{}", channel->clip() ? channel->clip()->name : "");
            channel->unpause();
        }
    }
}

// The channel must have a clip. A name without a preset plays at factor 1.
float SoundManager::factorOf(const AudioSource& channel) const
{
    const auto preset = normalizeDic.find(channel.clip()->name);
    return preset == normalizeDic.end() ? 1 : preset->second;
}

void SoundManager::updateMusic()
{
    bgmSource.setMuted(volumeBGM.mute);
    if (!bgmSource.clip())
        return;
    float level = 1;
    // Kept in a local, since m_fade is reset before the last test asks which fade it was.
    if (const Fade fade = m_fade; fade != Fade::None) {
        FadeDeltaTime += Time::delta;
        const bool over = FadeDeltaTime >= m_fadeSeconds;
        // Testing for the end first also covers a fade of 0 seconds, which would divide by zero.
        // Half a second into a two-second fade-out, done is 0.25 and the level 0.75.
        const float done = over ? 1 : float(FadeDeltaTime / m_fadeSeconds);
        level = fade == Fade::In ? done : 1 - done;
        if (over)
            m_fade = Fade::None;
        if (over && fade == Fade::Out)
            return stopBGM();
    }
    bgmSource.setVolume(volumeBGM.vol * factorOf(bgmSource) * level);
}

// A paused channel counts as finished, so effects do not carry on after a trip to the background.
void SoundManager::updateEffect(AudioSource& channel)
{
    channel.setMuted(volumeSE.mute);
    if (!channel.clip() || isPause)
        return;
    channel.setVolume(volumeSE.vol * factorOf(channel));
    if (channel.isPlaying())
        return;
    // A count of 3 gives three plays: the first from the queue, then two here as the count falls
    // to 2 and 1. Counts of 0 and 1 both end after the first.
    if (int& left = countDic[channel.clip()->name]; left > 1) {
        --left;
        channel.play();
    } else {
        channel.setClip(nullptr);
    }
}

void SoundManager::startNextEffect()
{
    const AudioClipRef clip = seDic.at(seRequestQueue.front());
    // Removed before a channel is looked for, so an effect that finds all of them busy is dropped
    // rather than played late.
    seRequestQueue.pop_front();
    const auto channel = std::ranges::find(seSources, false, &AudioSource::isPlaying);
    if (channel == seSources.end())
        return;
    channel->setClip(clip);
    channel->setVolume(volumeSE.vol * factorOf(*channel));
    channel->play();
}

void SoundManager::pause(AudioSource& channel)
{
    if (!channel.isPlaying())
        return;
    channel.pause();
    // The pointers lead to this object's own sources, so they stay valid as long as it does.
    pauseList.push_back(&channel);
}

void SoundManager::chudan()
{
    logInfo("SoundManager.chudan?");
    // A second call before a resume does nothing.
    if (std::exchange(isPause, true))
        return;
    logInfo("SoundManager.中断処理します");
    chudanBGM();
    chudanSEAll();
    logInfo("停止したサウンド数{}", pauseList.size());
}

void SoundManager::chudanBGM()
{
    pause(bgmSource);
}

void SoundManager::chudanSEAll()
{
    for (AudioSource& channel : seSources)
        pause(channel);
    logInfo("停止したサウンド数{}", pauseList.size());
    // Cancels a resume that onUpdate has not carried out yet. Its channels stay on pauseList and
    // come back with the next one.
    _fukkiAction = false;
}

void SoundManager::fukki()
{
    logInfo("SoundManager.fukki?");
    if (!std::exchange(isPause, false))
        return;
    logInfo("SoundManager.復帰処理します");
    _fukkiAction = true;
}

void SoundManager::fukkiBGM()
{
    // Resumes the music at once but leaves pauseList as it is, so a later full resume unpauses it
    // again.
    if (contains(pauseList, &bgmSource))
        bgmSource.unpause();
}

void SoundManager::fukkiSEAll()
{
    for (AudioSource* channel : pauseList) {
        if (channel != &bgmSource)
            channel->unpause();
    }
}
