// The root object, alive from before the first scene to the end: the fixed settings, the store, the start of every
// process-wide service, and the trips to the background and back.
#pragma once

#include "base/Shared.h"
#include "engine/scene/Observable.h"
#include "engine/scene/Singleton.h"
#include "services/ads/AdTypes.h"

class MainShori;
class MySQL;

class MainEngine : public Singleton<MainEngine> {
public:
    static constexpr int appID = 179;
    static constexpr auto appName = "ほしなぎ";
    static constexpr auto appPrefix = "vosk";
    static constexpr auto push_app_id = "hd-vosk";
    static constexpr auto push_client_id = "1";
    static constexpr float stageWidth = 640, stageHeight = 1120;
    static constexpr auto TITLE_SCENE_NAME = "TitleScene";
    static constexpr double REBOOT_MINUTE = 100000000;

    std::string domain, version;
    BannerProvider bannerAdProvider = BannerProvider::GoogleAdMob;
    RectanProvider rectanAdProvider = RectanProvider::GoogleAdMob;
    VideoAdProvider videoAdProvider = VideoAdProvider::GoogleAdMob;

    Shared<MySQL> so;
    double LastHouchiMinutes = 0; // spent in the background before the last resume

    // The screen in pixels, the visible area in whole stage units, and pixels to a stage unit.
    float screenWidth = 0, screenHeight = 0, displayWidth = 0, displayHeight = 0, screenScale = 0, stageScale = 1;
    Observable<float> r_screenWidth, r_screenHeight;

    Event<> OnDeactiveHandler, OnActiveHandler;

    MainEngine();
    ~MainEngine() override;

    void _start(); // once, when the start gate opens

    // Whether an interstitial is due at this scene change, or on request.
    bool callSceneChange(const std::string& beforeScene, const std::string& nextScene);
    bool callInterNow() const;
    const std::string& LastSceneName() const { return lastSceneName; } // the scene that the last change asked left
    void callInterStart(bool isVideoAd, InterAdType interAdType) const;
    void callInterEnd(bool isVideoAd, InterAdType interAdType) const;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;
    void onPaused(bool paused) override;

    void startServices();
    void PreProcessingPlayVideoAd(VideoAdType videoType); // the player may never come back from a video
    void IDFACompletionCallback(const std::string& idfa);
    void goToBackground();
    void comeBack();

    std::unique_ptr<MainShori> mainShori;
    std::string lastSceneName;
    int chudanFlag = -9999; // never paused yet; 1 in the background, 0 once back
};
