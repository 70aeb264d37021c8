// Sends named events to the game's server one at a time, and keeps the unsent ones across runs.
#pragma once

#include "base/Text.h"
#include "engine/scene/Singleton.h"

#include <deque>

class ApiHelper;

struct MyAnalyticsEvent {
    std::string eventName;
    bool isUnique = false; // sent at most once for an installation

    static MyAnalyticsEvent CreateFrom(const std::string& stored);
    std::string ToString() const { return isUnique ? "*" + eventName : eventName; }
    std::string ToLogString() const { return isUnique ? eventName + "(Unique)" : eventName; }
};

class MyAnalytics : public Singleton<MyAnalytics> {
public:
    // "_" becomes "-"; a name with anything but letters, digits and "-" is dropped.
    void SendEvent(const std::string& eventName) { enqueue(eventName, false); }
    void SendEventUnique(const std::string& eventName) { enqueue(eventName, true); }

private:
    void onStarted() override;
    void onUpdate() override;
    void onPaused(bool paused) override;

    void enqueue(const std::string& eventName, bool isUnique);
    void ApiSuccessHandler();

    Ref<ApiHelper> _apiHelper;
    std::optional<MyAnalyticsEvent> _currentSendingEvent;
    std::deque<MyAnalyticsEvent> _waitingQueue;
    Strings _sentUniqueEventList;
};
