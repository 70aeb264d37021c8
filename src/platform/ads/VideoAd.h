// A video ad: load it, show it, load it again. While its spot plays the app is paused, as under a real one.
#pragma once

#include "engine/scene/Event.h"
#include "platform/ads/AdNetwork.h"

class VideoAd : public Component {
public:
    enum class Kind { Interstitial, Rewarded };

    Event<> opened, impression, closed;
    Event<const AdResponse&> loaded;
    Event<std::string, int> earned; // the reward's type and amount: a rewarded spot was watched to its end
    Event<int> failedToLoad, failedToShow;

    static VideoAd& create(Kind kind, std::string unitId);

    void load();
    bool isLoaded() const { return m_loaded; }
    const AdResponse& response() const { return m_response; } // of the last load
    void show();

private:
    Routine play();

    Kind m_kind = Kind::Interstitial;
    std::string m_unitId;
    RoutineHandle m_loading;
    AdResponse m_response;
    bool m_loaded = false;
};
