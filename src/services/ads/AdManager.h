// The one service through which the game shows ads. It keeps what the game wishes shown apart from what is on screen,
// so that videos, covers and promotions can hide the display ads and bring them back.
#pragma once

#include "base/Text.h"
#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "services/ads/AdProviders.h"

class InterAdMC;
class JishaWall;
class JishaZengamen;
class PreInter;
class VideoLoading;

class AdManager : public Singleton<AdManager> {
public:
    Event<InterstitialResult, VideoAdErrorDetail> OnInterstitialClosed;
    Event<RewardedAdResult, VideoAdErrorDetail> OnRewardedAdClosed;
    Event<VideoAdType> OnBeforePlayVideoAd;
    Event<const std::string&> OnCompletionIDFA;
    bool IsEnabledSendErrorEvent = false;

    bool IsSinsaMode() const { return _isSinsaMode; } // store review: no banner and no interstitials
    void GetIDFA();
    const std::optional<std::string>& IDFA() const { return _idfa; }

    // Display ads (AdManager.cpp). Show and Close set the wish; Hide and Unhide leave it.
    void ShowFooter();
    void CloseFooter();
    void HideFooter() { _footerAd->HideBanner(); }
    void UnhideFooter();
    bool IsShownFooter() const { return _isShownFooter; }
    void ShowRectan(Ref<Node> target); // it fills the target's width at 6 : 5; with none, the place before
    void CloseRectan();
    void HideRectan() { _rectanAd->HideMRec(); }
    void UnhideRectan();
    bool IsShownRectan() const { return _isShownRectan; }
    void ShowInterAdRectan(Ref<Node> target);
    void CloseInterAdRectan();
    void HideInterAdRectan() { HideRectan(); }
    void UnhideInterAdRectan();
    void HideAds();
    void UnhideAds();

    // Videos (AdManagerVideos.cpp). A request is refused, with no report, while one of its kind is under way.
    void PlayInterstitial(const std::string& eventName);
    void PlayRewardedAd(const std::string& eventName);
    bool IsReadyInterstitial() const { return _videoAd->IsReadyInterstitial(); }
    bool IsReadyRewardedAd() const { return _videoAd->IsReadyRewardedAd(); }
    bool IsPlayingInterstitial() const { return _isPlayingIS; }
    bool IsPlayingRewardedAd() const { return _isPlayingRV; }
    bool IsPlayingVideoAd() const { return _isPlayingIS || _isPlayingRV; }
    float GetLastInterSec() const { return _videoAd->GetElapsedSecInterstitial(); }
    void ResetLastInterSec() { _videoAd->ResetElapsedSecInterstitial(); }

    // For the video provider.
    void WillPlayVideo(VideoAdType kind);
    void DidPlayInterstitial(InterstitialResult result, VideoAdErrorDetail detail);
    void DidPlayRewardedAd(RewardedAdResult result, VideoAdErrorDetail detail);
    void ShowPreInter();
    void ClosePreInter();
    bool IsFinishedPreInterAnimation() const;
    bool ShowVideoLoading(); // false when there is no cover to show
    void CloseVideoLoading();
    bool IsShownVideoLoading() const;

    // The quiz interstitial and our own promotions (AdManagerPromotions.cpp). With no anchor they go on the ad layer.
    void setHouchiDisp(bool useHouchiDisp, float houchiSec);          // the quiz after so many idle seconds
    void setChudanFukkiOn(bool allowed) { _chudanFukkiOn = allowed; } // the quiz on resume
    bool isAvailableInterAdWebView() const { return _rectanAd->IsReadyMRec(); }
    void callInterAdMC(InterAdType kind);
    bool isQuizShown() const;
    void CloseInterAd();
    void onReboot();
    void _start_jishaZengamen(Node* anchor, bool forceDisplay);
    void _stop_jishaZengamen(); // when shown
    bool _is_disp_jishaZengamen() const;
    void useJishaWall(std::string background, std::string closeButton, std::string title);
    void _start_jishaWall(Node* anchor = nullptr);
    void _stop_jishaWall(); // when shown
    bool _is_disp_jishaWall() const;

private:
    void onCreated() override;
    void onUpdate() override;

    void InitializeAds();
    void CompletionIDFA(const std::string& id);
    void OnActiveHandler();
    void OnDeactiveHandler();
    void CloseAllAdsWithJisha();
    void showRectangleAt(const Ref<Node>& place);
    void logPlace(const char* operation, const Ref<Node>& place) const;
    static Node* adLayer();

    bool beginVideo(bool& playing, const char* kind, const std::string& eventName);
    void DidPlayVideo(VideoAdType kind);
    void RewardedAdLoadWaitingTimeoutCheck();
    void OnVideoLoadingClosed(bool cancelled);

    void countIdleTime();
    void applyResumeRule();
    const char* whyNoQuiz() const;

    IBannerAd* _footerAd = nullptr; // providers are process-wide services too
    IMRecAd* _rectanAd = nullptr;
    IVideoAd* _videoAd = nullptr;
    std::optional<std::string> _idfa;
    bool _isActive = true, _isSinsaMode = true;

    bool _isShownFooter = false, _isShownRectan = false, _isShownInterAdRectan = false;
    Ref<Node> _rectanRect, _interAdRectanRect;

    // The covers and panels are made anew when they have died with their scene.
    Ref<PreInter> _preInter;
    Ref<VideoLoading> _videoLoading;
    std::string _eventName;
    bool _isPlayingIS = false, _isPlayingRV = false;
    float _loadWaitingSecRV = 0;

    Ref<InterAdMC> interAdMC;
    Ref<JishaZengamen> _zengamen;
    Ref<JishaWall> _jishaWall;
    std::string _jishaWallBgPath, _jishaWallCloseBtnPath, _jishaWallTitlePath;
    int _zengamenDispCount = 0;
    float _houchiDispSec = 60, houchiChuSec = 0;
    InterAdType _interAdType = InterAdType::Any; // of the quiz shown last
    bool _useHouchiDisp = false, _chudanFukkiOn = false, _ignoreOneTimeInterAd = false, _deactivateFromVideoAd = false;
};
