// A video ad: load it, show it, load it again. While its spot plays the app is paused, as under a real one.
#pragma once

#include "engine/scene/Event.h"

class VideoAd : public Component {
public:
    enum class Kind { Interstitial, Rewarded };

    Event<> loaded, opened, earned, closed; // earned: a rewarded spot was watched to its end
    Event<int> failedToLoad, failedToShow;

    static VideoAd& create(Kind kind, std::string unitId);

    void load();
    bool isLoaded() const { return m_loaded; }
    void show();

private:
    Routine play();

    Kind m_kind = Kind::Interstitial;
    std::string m_unitId;
    RoutineHandle m_loading;
    bool m_loaded = false;
};
