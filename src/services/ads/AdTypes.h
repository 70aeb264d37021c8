// The enumerations that the ad service shares with its callers and providers.
#pragma once

enum class InterAdType { Houchi, Chudan, SceneChange, Any }; // after idling, on resume, at a scene change, on request
enum class VideoAdType { Interstitial, RewardedAd };
enum class InterstitialResult { Finished, Canceled, Failed };
enum class RewardedAdResult { Finished, Canceled, Failed, Timeout };
enum class VideoAdErrorDetail { None, Network, NoFill, Unspecified };

enum class BannerProvider { UniWebView, AppLovinMAX, GoogleAdMob };
using RectanProvider = BannerProvider;
enum class VideoAdProvider { AppLovinMAX, GoogleAdMob };

constexpr const char* nameOf(InterAdType type)
{
    constexpr const char* names[] = {"Houchi", "Chudan", "SceneChange", "Any"};
    return names[int(type)];
}

constexpr const char* nameOf(VideoAdType type)
{
    return type == VideoAdType::Interstitial ? "Interstitial" : "RewardedAd";
}
