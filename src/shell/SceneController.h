// Knows the present scene object and moves to the next behind the loading cover, with an interstitial when one is due.
#pragma once

#include "base/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "services/ads/AdTypes.h"
#include "shell/SceneTemplate.h"

class InterAdScene;

class SceneController : public Singleton<SceneController> {
public:
    Ref<SceneTemplate> currentScene; // none during a change
    Ref<InterAdScene> interAdScene;
    std::function<bool(const std::string& before, const std::string& next)> checkFunc; // is an interstitial due?
    int sceneChangeCnt = 0; // since the last interstitial at a change
    Event<> SceneChangeHandler;

    // The start gate: 0 shut, 1 open with its white start tint fading, 2 done. The tint only colours immediate-mode
    // drawing, of which there is none.
    int checkStartUp = 0;
    Color startUpColor{1, 1, 1, 1};
    int targetFrameRate = -1; // the frame rate that the game aims at; -1 leaves it at 60

    void toScene(const std::string& nextScene); // dropped during a change or a fade
    bool IsSceneChanging() const { return isSceneChanging; }
    void ShowInterNow(const std::string& eventName);

private:
    enum class AdType { None, WEBVIEW, MOVIE };

    void onStarted() override;
    Routine startGate();
    Routine FOStartColor(float interval);
    AdType dueInterstitial() const;
    Routine loadingCheck(AdType useAdType);
    Routine playVideoInterstitial();
    Routine showStillInterstitial();
    void InterAdClosedCallback(InterstitialResult result);
    void onSceneChangeCountReset();

    std::string _beforeSceneName, _nextSceneName;
    bool isSceneChanging = false;
    int frameCount = 0;   // in the start gate's present window
    float countTime = 0;  // how long that window has run
    float percent = 0.8f; // the share of the target frame rate that a window needs
};
