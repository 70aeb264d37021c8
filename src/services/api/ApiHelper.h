// Carries one GET request at a time for its owner, with a time-out of its own and retries after a delay.
#pragma once

#include "engine/scene/Event.h"

struct HttpResponse;

class ApiHelper : public Component {
public:
    Event<std::string> SuccessHandler; // the body; judging it is the owner's job
    Event<bool /*isNetworkError*/, bool /*isHttpError*/, int64_t /*responseCode*/, int /*retryCount*/> ErrorHandler;

    // Adds one to the owner's node, which asks at once and again every ten seconds until it has an answer.
    static ApiHelper& ask(Component& owner, const std::string& logTag, const std::string& url,
                          std::function<void(std::string)> onAnswer);

    void SetLogTag(const std::string& logTag);
    void SetUrl(std::string url, bool retry = true, int timeoutSec = 10, float retryDelaySec = 10);
    void SendRequest() { ResetRequest(); }
    void ResetRequest(); // the request goes out in the next step
    void AbortRequest() { _requestCoroutine.stop(); }
    void Dispose() { destroy(); }

private:
    Routine request();
    void reportFailure(const HttpResponse& response);

    std::string LOG_TAG = "[API]: ", _url;
    bool _enableRetry = true;
    int _timeoutSec = 10, _retryCount = 0;
    float _retryWait = 10;
    RoutineHandle _requestCoroutine;
};
