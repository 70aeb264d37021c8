// What the ad manager asks of whoever serves a format. A provider may be started before it can serve, and it records a
// wish to show even when it has nothing yet. Activating and deactivating change the screen but not the wish.
#pragma once

#include "services/ads/AdTypes.h"

#include <string>

class Node;

class IBannerAd {
public:
    virtual void InitBanner() = 0;
    virtual void SetIdfaBanner(const std::string& idfa) = 0;
    virtual bool IsReadyBanner() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ActivateBanner() = 0;
    virtual void DeactivateBanner() = 0;

protected:
    ~IBannerAd() = default;
};

class IMRecAd {
public:
    virtual void InitMRec() = 0;
    virtual void SetIdfaMRec(const std::string& idfa) = 0;
    virtual bool IsReadyMRec() const = 0;
    virtual void ShowMRec(Node& place) = 0;
    virtual void HideMRec() = 0;
    virtual void ActivateMRec() = 0;
    virtual void DeactivateMRec() = 0;

protected:
    ~IMRecAd() = default;
};

// Each play ends in exactly one DidPlay call on the manager, unless the manager cancels it and reports it itself.
class IVideoAd {
public:
    virtual void InitVideoAd() = 0;
    virtual void SetIdfaVideoAd(const std::string& idfa) = 0;
    virtual bool IsReadyInterstitial() const = 0;
    virtual void PlayInterstitial() = 0;
    virtual float GetElapsedSecInterstitial() const = 0;
    virtual void ResetElapsedSecInterstitial() = 0;
    virtual bool IsReadyRewardedAd() const = 0;
    virtual void PlayRewardedAd() = 0;
    virtual void CancelRewardedAd() = 0;
    virtual VideoAdErrorDetail GetLastLoadErrorRewardedAd() const = 0;

protected:
    ~IVideoAd() = default;
};
