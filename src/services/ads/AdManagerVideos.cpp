// The ad manager's side of every video: the request, the covers, the work before and after, and the close report.
#include "base/Log.h"
#include "engine/scene/Template.h"
#include "services/SysUtil.h"
#include "services/ads/AdManager.h"
#include "services/ads/PreInter.h"
#include "services/ads/VideoLoading.h"
#include "shell/SoundManager.h"
#include "shell/loading/MyLoading.h"

namespace {

// An interstitial's results are the first three of a rewarded video's.
void logClose(const char* report, int result, VideoAdErrorDetail detail)
{
    constexpr const char* results[] = {"Finished", "Canceled", "Failed", "Timeout"};
    constexpr const char* details[] = {"None", "Network", "NoFill", "Unspecified"};
    logInfo("[AdManager]: {}() @ result: {}, errorDetail: {}", report, results[result], details[int(detail)]);
}

} // namespace

// Admits one video per format at a time: playing is that format's flag, and it stays set until
// DidPlayInterstitial() or DidPlayRewardedAd() clears it. A refused request changes nothing and
// raises no close event.
bool AdManager::beginVideo(bool& playing, const char* kind, const std::string& eventName)
{
    if (playing) {
        logInfo("[AdManager]: {}動画は既に再生中です。", kind);
        return false;
    }
    if (!_isActive) {
        logInfo("[AdManager]: 非アクティブ状態なので{}再生しません。", kind);
        return false;
    }
    // Set before the provider is called, because GoogleAdMob reports an interstitial that is not
    // loaded from inside PlayInterstitial(). Set afterwards, the flag would outlive that report
    // and block later interstitials.
    playing = true;
    _eventName = eventName;
    return true;
}

void AdManager::PlayInterstitial(const std::string& eventName)
{
    if (beginVideo(_isPlayingIS, "インステ", eventName))
        _videoAd->PlayInterstitial();
}

void AdManager::PlayRewardedAd(const std::string& eventName)
{
    if (beginVideo(_isPlayingRV, "リワード", eventName))
        _videoAd->PlayRewardedAd();
}

void AdManager::WillPlayVideo(VideoAdType kind)
{
    logInfo("[AdManager]: WillPlayVideo() @ {}", nameOf(kind));
    OnBeforePlayVideoAd.raise(kind);
    SoundManager::Instance().chudan();
    HideAds();
    // A video sends the app to the background; coming back from it must not bring the quiz.
    _ignoreOneTimeInterAd = true;
    _deactivateFromVideoAd = true;
}

void AdManager::DidPlayInterstitial(InterstitialResult result, VideoAdErrorDetail detail)
{
    logClose(__func__, int(result), detail);
    // The flag and the event name are both cleared before OnInterstitialClosed is raised, so a
    // subscriber may request the next video at once; clearing later would wipe the name that
    // request had just stored.
    _isPlayingIS = false;
    if (result != InterstitialResult::Failed)
        SysUtil::SendEvent("IS-" + _eventName);
    _eventName.clear();
    DidPlayVideo(VideoAdType::Interstitial);
    OnInterstitialClosed.raise(result, detail);
}

void AdManager::DidPlayRewardedAd(RewardedAdResult result, VideoAdErrorDetail detail)
{
    logClose(__func__, int(result), detail);
    _isPlayingRV = false;
    if (result == RewardedAdResult::Finished)
        SysUtil::SendEvent("RV-" + _eventName);
    _eventName.clear();
    DidPlayVideo(VideoAdType::RewardedAd);
    OnRewardedAdClosed.raise(result, detail);
}

void AdManager::DidPlayVideo(VideoAdType kind)
{
    logInfo("[AdManager]: DidPlayVideo() @ {}", nameOf(kind));
    SoundManager::Instance().fukki();
    UnhideAds();
}

void AdManager::ShowPreInter()
{
    logInfo("[AdManager]: ShowPreInter()");
    // Built on first use and kept for later shows; when the cover has died with its scene the
    // reference is empty, and the next call builds another.
    if (!_preInter)
        _preInter = Template("pre-inter").instantiate().get<PreInter>();
    const MyLoading* cover = Engine::get().findFirst<MyLoading>();
    _preInter->node().setParent(cover ? &cover->node() : adLayer(), Node::Keep::LocalPose);
    _preInter->_start();
}

void AdManager::ClosePreInter()
{
    logInfo("[AdManager]: ClosePreInter()");
    if (_preInter)
        _preInter->_stop();
}

// A cover that has died with its scene holds nothing up.
bool AdManager::IsFinishedPreInterAnimation() const
{
    return !_preInter || _preInter->IsCompleted();
}

bool AdManager::IsShownVideoLoading() const
{
    return _videoLoading && _videoLoading->IsShown();
}

bool AdManager::ShowVideoLoading()
{
    logInfo("[AdManager]: ShowVideoLoading()");
    if (IsShownVideoLoading())
        return true;
    if (!_videoLoading) {
        const Template cover("video-loading");
        if (!cover.exists())
            return false;
        _videoLoading = cover.instantiate(adLayer()).get<VideoLoading>();
        // Subscribed once per cover built, not per show, or one cancel would be reported several
        // times.
        _videoLoading->OnClosed.subscribe(*this, [this](VideoLoading::CLOSED_REASON reason) {
            OnVideoLoadingClosed(reason == VideoLoading::CLOSED_REASON::CANCEL);
        });
    }
    _videoLoading->node().bringToFront();
    _videoLoading->Show();
    _loadWaitingSecRV = 0;
    return true;
}

// Cancelled by the player's close button, or closed because the wait is over.
void AdManager::OnVideoLoadingClosed(bool cancelled)
{
    logInfo("[AdManager]: OnVideoLoadingClosed() @ reason: {}", cancelled ? "CANCEL" : "CLOSE");
    if (!cancelled)
        return;
    // The cancel comes first: it stops the provider's waiting routine, which would otherwise
    // notice the missing cover and report the same play a second time.
    _videoAd->CancelRewardedAd();
    DidPlayRewardedAd(RewardedAdResult::Canceled, VideoAdErrorDetail::None);
}

void AdManager::CloseVideoLoading()
{
    logInfo("[AdManager]: CloseVideoLoading()");
    if (IsShownVideoLoading())
        _videoLoading->Close(false);
}

void AdManager::RewardedAdLoadWaitingTimeoutCheck()
{
    constexpr float _loadWaitingTimeoutSecRV = 30;
    // Time is added only while the cover is up, by one Time::delta per call, so the check has to
    // run once a frame: at 0.02 s a frame the limit is reached after about 1500 calls.
    if (!IsShownVideoLoading() || (_loadWaitingSecRV += Time::delta) < _loadWaitingTimeoutSecRV)
        return;
    logInfo("[AdManager]: RewardedAdLoadWaitingTimeoutCheck() @ Timeout.");
    _videoAd->CancelRewardedAd();
    // In GoogleAdMob, cancelling leaves the stored load error alone, so the report can still tell
    // why nothing came: NoFill after a load that found no ad, None if no load has failed since the
    // last success.
    DidPlayRewardedAd(RewardedAdResult::Timeout, _videoAd->GetLastLoadErrorRewardedAd());
    if (IsEnabledSendErrorEvent)
        SysUtil::SendEvent("ERR-RV-Timeout");
}
