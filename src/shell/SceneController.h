// Knows the present scene object and moves to the next behind the loading cover, with an interstitial when one is due.
#pragma once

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

    void toScene(const std::string& nextScene); // dropped during a change or a fade
    bool IsSceneChanging() const { return isSceneChanging; }
    void ShowInterNow(const std::string& eventName);

private:
    enum class AdType { None, WEBVIEW, MOVIE };

    void onStarted() override;
    Routine startGate();
    AdType dueInterstitial(const std::string& nextScene) const;
    Routine loadingCheck(AdType useAdType);
    Routine playVideoInterstitial();
    Routine showStillInterstitial();
    void InterAdClosedCallback(InterstitialResult result);

    std::string _nextSceneName;
    bool isSceneChanging = false;
};
