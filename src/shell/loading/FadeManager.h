// Loads a scene behind the loading cover, and holds the cover for as long as the scene controller asks.
#pragma once

#include "engine/scene/Singleton.h"

class OpacityGroup;

class FadeManager : public Singleton<FadeManager> {
public:
    bool waitInterFinishAd = false; // hold while an interstitial is pending
    bool waitFadeOut = false;       // hold until the new scene object has started

    void LoadScene(const std::string& scene, float interval);
    bool isFading() const { return m_running.isRunning(); }
    bool isLoadComplete() const { return m_loadComplete; }

private:
    void onCreated() override;
    Routine TransScene(std::string scene, float interval);
    Routine fade(float from, float to, float interval);

    Ref<OpacityGroup> _loading;
    RoutineHandle m_running;
    bool m_loadComplete = false;
};
