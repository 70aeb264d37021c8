// The provider's videos: one interstitial and one rewarded ad are kept loaded, and each play ends in one report.
#include "base/Log.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/VideoAd.h"
#include "services/SysUtil.h"
#include "services/ads/AdManager.h"
#include "services/ads/GoogleAdMob.h"

namespace {

// A flag as the log lines print it.
const char* title(bool flag)
{
    return flag ? "True" : "False";
}

} // namespace

const GoogleAdMob::VideoWords GoogleAdMob::interstitialWords{
    "IS", "HandleOnInterstitialAdLoaded() @ ", "インステ動画ロード完了。",
    "HandleOnInterstitialAdFailedToLoad() @ インステ動画ロード失敗。"};
const GoogleAdMob::VideoWords GoogleAdMob::rewardedWords{"RV", "HandleRewardedAdLoaded() ", "リワード動画ロード完了。",
                                                         "HandleRewardedAdFailedToLoad() @ リワード動画ロード失敗。"};

VideoAdErrorDetail GoogleAdMob::ConvertErrorCode(int code)
{
    switch (code) {
    // lastLoadErrorCode holds -1 before any failure and again after each successful load, so a
    // play refused while the first load is still running reports None.
    case -1: return VideoAdErrorDetail::None;
    case AdError::Internal:
    case AdError::Network: return VideoAdErrorDetail::Network;
    case AdError::NoFill: return VideoAdErrorDetail::NoFill;
    default: return VideoAdErrorDetail::Unspecified;
    }
}

void GoogleAdMob::InitVideoAd()
{
    if (awaitsSdk(_useVideoAd))
        return;

    // open() must come first: it creates the ad that the next line dereferences. Its own handlers
    // see to reloading, so those added here deal with logs, the elapsed time and the reports.
    open(m_interstitial, _adUnitIdIS);
    VideoAd& interstitial = *m_interstitial.ad;
    interstitial.opened.subscribe(*this, [this] {
        const AdResponse& response = m_interstitial.ad->response();
        logInfo("[AdMob]: HandleOnInterstitialAdOpened() @ インステ動画が表示された。Adapter: {}, AdResponseId: {}",
                response.adapter, response.id);
        ResetElapsedSecInterstitial();
    });
    interstitial.impression.subscribe(*this, [] {
        logInfo("[AdMob]: HandleOnInterstitialAdDidRecordImpression() @ インステ動画のインプレッションが記録された。");
    });
    interstitial.closed.subscribe(*this, [this] {
        logInfo("[AdMob]: HandleOnInterstitialAdClosed() @ インステ動画が閉じられた。");
        after(0, [this] { ClosedInterstitial(true, VideoAdErrorDetail::None); });
    });
    interstitial.failedToShow.subscribe(*this, [this](int code) {
        logError("[AdMob]: HandleOnInterstitialAdFailedToShow() @ インステ動画表示失敗。{}", AdError::describe(code));
        after(0, [this, code] { ClosedInterstitial(false, ConvertErrorCode(code)); });
    });

    open(m_rewarded, _adUnitIdRV);
    VideoAd& rewarded = *m_rewarded.ad;
    rewarded.opened.subscribe(*this, [this] {
        const AdResponse& response = m_rewarded.ad->response();
        logInfo("[AdMob]: HandleRewardedAdOpening() @ リワード動画が表示された。Adapter: {}, AdResponseId: {}",
                response.adapter, response.id);
    });
    rewarded.impression.subscribe(*this, [] {
        logInfo("[AdMob]: HandleOnRewardedAdDidRecordImpression() @ リワード動画のインプレッションが記録された。");
    });
    rewarded.earned.subscribe(*this, [this](const std::string& type, int amount) {
        logInfo("[AdMob]: HandleUserEarnedReward() @ リワード報酬が付与されました。Type: {}, Amount: {}", type, amount);
        _isGiveReward = true;
    });
    // A network may report the reward only after the close, so the verdict waits a second.
    rewarded.closed.subscribe(*this, [this] {
        logInfo("[AdMob]: HandleRewardedAdClosed() @ リワード動画が閉じられた。isGiveReward: {}", title(_isGiveReward));
        // _isGiveReward is read when the second is up, so a reward arriving 0.4 s after the close
        // still gives Finished. The manager's _isPlayingRV stays set meanwhile and refuses a new
        // play, which would have cleared the flag.
        after(1, [this] { ClosedRewardedAd(VideoResult::Hidden, VideoAdErrorDetail::None); });
    });
    rewarded.failedToShow.subscribe(*this, [this](int code) {
        logError("[AdMob]: HandleRewardedAdFailedToShow() @ リワード動画表示失敗。{}", AdError::describe(code));
        after(0, [this, code] { ClosedRewardedAd(VideoResult::Error, ConvertErrorCode(code)); });
    });
}

// Keeps the video loaded: again after every show, and after a failure with a delay that doubles up to 64 s.
void GoogleAdMob::open(Video& video, const std::string& unitId)
{
    // The kind is told by address, so the argument must be one of the two members and not a copy;
    // the handlers below also keep a reference to it.
    VideoAd& ad =
        VideoAd::create(&video == &m_rewarded ? VideoAd::Kind::Rewarded : VideoAd::Kind::Interstitial, unitId);
    video.ad = ad;
    ad.loaded.subscribe(*this, [&video](const AdResponse& response) {
        logInfo("[AdMob]: {}{}Adapter: {}, AdResponseId: {}", video.words->loaded, video.words->loadedSays,
                response.adapter, response.id);
        video.retryLoadAttempt = 0;
        video.lastLoadErrorCode = -1;
    });
    ad.failedToLoad.subscribe(*this, [this, &video](int code) {
        logError("[AdMob]: {}{}", video.words->failedToLoad, AdError::describe(code));
        video.lastLoadErrorCode = code;
        // The counter is raised before the shift: failures 1, 2 and 3 in a row wait 2, 4 and 8 s,
        // the sixth 1 << 6 = 64 s, and later ones the same. A successful load sets it back to
        // zero.
        after(float(1 << std::min(6, ++video.retryLoadAttempt)), [&video] { video.ad->load(); });
        SendErrorEvent(video, "Load", code);
    });
    ad.closed.subscribe(*this, [&video] { video.ad->load(); });
    ad.failedToShow.subscribe(*this, [this, &video](int code) {
        video.ad->load();
        SendErrorEvent(video, "Show", code);
    });
    ad.load();
}

void GoogleAdMob::SendErrorEvent(const Video& video, const char* phase, int code) const
{
    const std::string name = fmt::format("ERR-{}-{}-{}", video.words->tag, phase, code);
    if (AdManager::Instance().IsEnabledSendErrorEvent)
        SysUtil::SendEvent(name);
}

bool GoogleAdMob::IsReadyInterstitial() const
{
    return m_interstitial.ad && m_interstitial.ad->isLoaded();
}

void GoogleAdMob::PlayInterstitial()
{
    // An interstitial is not waited for: unless one is loaded, the play ends here as Failed, with
    // the last load error as detail and before the manager's request returns.
    if (IsReadyInterstitial()) {
        start(PlayInterstitialCoroutine());
        return;
    }
    logInfo("[AdMob]: インステ再生準備ができていません。");
    ClosedInterstitial(false, ConvertErrorCode(m_interstitial.lastLoadErrorCode));
}

Routine GoogleAdMob::PlayInterstitialCoroutine()
{
    logInfo("[AdMob]: PlayInterstitialCoroutine()");
    AdManager& ads = AdManager::Instance();
    // The order matters: the sound is paused and the other ads are hidden first, then the cover
    // goes up, and the video is shown when its animation is complete. A cover destroyed meanwhile
    // counts as finished, so the wait cannot hang on it.
    ads.WillPlayVideo(VideoAdType::Interstitial);
    ads.ShowPreInter();
    co_await until([&] { return ads.IsFinishedPreInterAnimation(); });
    m_interstitial.ad->show();
}

void GoogleAdMob::ClosedInterstitial(bool isSuccess, VideoAdErrorDetail detail)
{
    logInfo("[AdMob]: ClosedInterstitial() @ isSuccess: {}", title(isSuccess));
    AdManager::Instance().ClosePreInter();
    AdManager::Instance().DidPlayInterstitial(isSuccess ? InterstitialResult::Finished : InterstitialResult::Failed,
                                              detail);
}

bool GoogleAdMob::IsReadyRewardedAd() const
{
    return m_rewarded.ad && m_rewarded.ad->isLoaded();
}

void GoogleAdMob::PlayRewardedAd()
{
    // Cleared here, or a reward from the previous video would make this one Finished.
    _isGiveReward = false;
    _playCoroutineRV = start(PlayRewardedAdCoroutine());
}

// The manager bounds the wait, by its time-out and by the cover's close button.
Routine GoogleAdMob::PlayRewardedAdCoroutine()
{
    logInfo("[AdMob]: PlayRewardedAdCoroutine()");
    AdManager& ads = AdManager::Instance();
    if (!IsReadyRewardedAd()) {
        // Without a cover the wait would have no close button and no time-out, since the manager
        // counts only while one is shown, so the play ends at once as Timeout.
        if (!ads.ShowVideoLoading())
            co_return ClosedRewardedAd(VideoResult::LoadTimeout, VideoAdErrorDetail::Unspecified);
        co_await until([&] { return IsReadyRewardedAd() || !ads.IsShownVideoLoading(); });
        // A cancel by the player or by the time-out stops this routine through CancelRewardedAd()
        // and does not get here. The cover is tested rather than the ad, so a load that completes
        // just as the cover dies still ends as cancelled.
        if (!ads.IsShownVideoLoading()) // it died with its scene
            co_return ClosedRewardedAd(VideoResult::LoadCancel, VideoAdErrorDetail::None);
        ads.CloseVideoLoading();
    }
    ads.WillPlayVideo(VideoAdType::RewardedAd);
    m_rewarded.ad->show();
}

void GoogleAdMob::CancelRewardedAd()
{
    // Once show() has been called the routine is over, so a video already on screen is left alone.
    if (!_playCoroutineRV.isRunning())
        return;
    // Stopped before the cover closes, or the routine's wait would end on the missing cover and
    // send a LoadCancel of its own. Nothing is reported from here; the manager does that after the
    // call.
    _playCoroutineRV.stop();
    AdManager::Instance().CloseVideoLoading();
    if (m_rewarded.ad)
        m_rewarded.ad->load();
}

void GoogleAdMob::ClosedRewardedAd(VideoResult result, VideoAdErrorDetail detail)
{
    constexpr const char* names[] = {"Hidden", "Error", "LoadCancel", "LoadTimeout"};
    logInfo("[AdMob]: ClosedRewardedAd() @ VideoResult: {}, isGiveReward: {}", names[int(result)],
            title(_isGiveReward));
    using enum RewardedAdResult;
    // Indexed by VideoResult, so the order must follow that enum. Hidden alone depends on the
    // reward: closed with it gives Finished, closed without it gives Canceled.
    const RewardedAdResult reported[] = {_isGiveReward ? Finished : Canceled, Failed, Canceled, Timeout};
    AdManager::Instance().CloseVideoLoading();
    AdManager::Instance().DidPlayRewardedAd(reported[int(result)], detail);
}
