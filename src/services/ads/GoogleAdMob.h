// The provider of all three formats, on the platform's ad network. It learns its ad-unit ids from the game's server and
// starts the network once those and the advertising id are both in.
#pragma once

#include "base/DateTime.h"
#include "engine/scene/Singleton.h"
#include "services/ads/AdProviders.h"

class AdView;
class ApiHelper;
class VideoAd;

class GoogleAdMob : public Singleton<GoogleAdMob>, public IBannerAd, public IMRecAd, public IVideoAd {
public:
    void InitBanner() override;
    void SetIdfaBanner(const std::string& idfa) override { setIdfa(idfa); }
    bool IsReadyBanner() const override { return m_banner.isLoaded; }
    void ShowBanner() override { m_banner.wish(true); }
    void HideBanner() override { m_banner.wish(false); }
    void ActivateBanner() override { m_banner.present(true); }
    void DeactivateBanner() override { m_banner.present(false); }

    void InitMRec() override;
    void SetIdfaMRec(const std::string& idfa) override { setIdfa(idfa); }
    bool IsReadyMRec() const override { return m_rectangle.isLoaded; }
    void ShowMRec(Node& place) override;
    void HideMRec() override { m_rectangle.wish(false); }
    void ActivateMRec() override { m_rectangle.present(true); }
    void DeactivateMRec() override { m_rectangle.present(false); }

    void InitVideoAd() override;
    void SetIdfaVideoAd(const std::string& idfa) override { setIdfa(idfa); }
    bool IsReadyInterstitial() const override;
    void PlayInterstitial() override;
    float GetElapsedSecInterstitial() const override
    {
        return float((DateTime::now() - _lastPlayedTimeIS).totalSeconds());
    }
    void ResetElapsedSecInterstitial() override { _lastPlayedTimeIS = DateTime::now(); }
    bool IsReadyRewardedAd() const override;
    void PlayRewardedAd() override;
    void CancelRewardedAd() override;
    VideoAdErrorDetail GetLastLoadErrorRewardedAd() const override
    {
        return ConvertErrorCode(m_rewarded.lastLoadErrorCode);
    }

    static VideoAdErrorDetail ConvertErrorCode(int code);

private:
    struct Display {
        Ref<AdView> view;
        bool isLoaded = false, isShown = false;

        void wish(bool shown);
        void present(bool inForeground) const;
    };
    // The names in the log lines of a view's events.
    struct ViewWords {
        const char* handler; // between "HandleOn" and "AdLoaded"
        const char* name;
        bool staysLoaded; // a rectangle once loaded stays ready when a later load fails
    };
    static const ViewWords bannerWords, rectangleWords;
    // The names in the log lines and error events of a kind of video.
    struct VideoWords {
        const char *tag, *loaded, *loadedSays, *failedToLoad;
    };
    static const VideoWords interstitialWords, rewardedWords;
    struct Video {
        const VideoWords* words;
        Ref<VideoAd> ad;
        int retryLoadAttempt = 0, lastLoadErrorCode = -1;
    };
    enum class Sdk { Off, Starting, Started };
    // How a rewarded show ended, as the provider sees it.
    enum class VideoResult { Hidden, Error, LoadCancel, LoadTimeout };
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    bool awaitsSdk(bool& formatUsed);
    void setIdfa(const std::string& idfa);
    void ApiSuccessHandler(const std::string& reply);
    void SetAdUnitIdsFrom(const std::string& reply);
    bool InitCheck() const;
    void InitSDK();
    void open(Display& display, AdView& view, const ViewWords& words);
    static PixelRect ConvertRectOnScreen(const Node& target);
    void ShowMRecAndUpdatePositionWithDelay(Node& place);
    Routine placeAgainLater(Ref<Node> place);

    void open(Video& video, const std::string& unitId);
    Routine PlayInterstitialCoroutine();
    Routine PlayRewardedAdCoroutine();
    void ClosedInterstitial(bool isSuccess, VideoAdErrorDetail detail);
    void ClosedRewardedAd(VideoResult result, VideoAdErrorDetail detail);
    void SendErrorEvent(const Video& video, const char* phase, int code) const;

    Ref<ApiHelper> _apiHelper;
    std::optional<std::string> _idfa;
    std::string _adUnitIdBN, _adUnitIdRC, _adUnitIdIS, _adUnitIdRV, _lineAppId;
    bool _useBanner = false, _useMRec = false, _useVideoAd = false, _isGiveReward = false;
    Sdk m_sdk = Sdk::Off;
    Display m_banner, m_rectangle;
    Video m_interstitial{&interstitialWords}, m_rewarded{&rewardedWords};
    PixelRect _mrecRealRect; // x and y are its centre
    RoutineHandle m_placing;
    DateTime _lastPlayedTimeIS = DateTime::now();
    RoutineHandle _playCoroutineRV; // runs while it waits for a load
};
