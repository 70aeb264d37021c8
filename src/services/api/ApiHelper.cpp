/*
 * Runs the request as a coroutine that ResetRequest starts and that loops until it has a good
 * answer, or an error answer while retry is off. SetUrl stores the settings and sends nothing. The
 * coroutine first waits a frame and then reads the URL, so an owner may still change the settings
 * or subscribe right after ask() returns. Results leave through SuccessHandler and ErrorHandler.
 */
#include "services/api/ApiHelper.h"

#include "base/Log.h"
#include "engine/scene/Time.h"
#include "platform/net/HttpRequest.h"

ApiHelper& ApiHelper::ask(Component& owner, const std::string& logTag, const std::string& url,
                          std::function<void(std::string)> onAnswer)
{
    ApiHelper& helper = owner.node().add<ApiHelper>();
    helper.SuccessHandler.subscribe(owner, std::move(onAnswer));
    helper.SetLogTag(logTag);
    helper.SetUrl(url);
    helper.SendRequest();
    return helper;
}

void ApiHelper::SetLogTag(const std::string& logTag)
{
    // The tag goes in before the last bracket, so "RvPush" turns "[API]: " into "[API(RvPush)]: ".
    // A second call adds a second tag and does not replace the first.
    LOG_TAG.insert(LOG_TAG.rfind(']'), "(" + logTag + ")");
}

void ApiHelper::SetUrl(std::string url, bool retry, int timeoutSec, float retryDelaySec)
{
    _url = std::move(url);
    _enableRetry = retry;
    _timeoutSec = timeoutSec;
    _retryWait = retryDelaySec;
    _retryCount = 0;
}

void ApiHelper::ResetRequest()
{
    // Stopping the old coroutine first keeps one request per helper. With an empty URL nothing new
    // is started.
    AbortRequest();
    if (!_url.empty())
        _requestCoroutine = start(request());
}

Routine ApiHelper::request()
{
    while (true) {
        co_await nextFrame();
        logInfo("{}Send request. url: {}", LOG_TAG, _url);
        const HttpRequest attempt(_url, _timeoutSec);
        const int64_t deadline = Time::frame() + Time::stepsIn(float(_timeoutSec));
        co_await until([&] { return attempt.isDone() || Time::frame() >= deadline; });
        if (!attempt.isDone()) {
            logInfo("{}Request Timeout.", LOG_TAG);
            continue;
        }

        const HttpResponse& response = attempt.response();
        if (response.isSuccess()) {
            _retryCount = 0;
            logInfo("{}Request is done. ResponseCode: {}, Data: {}", LOG_TAG, response.status, response.bodyForLog());
            co_return SuccessHandler.raise(response.body);
        }
        reportFailure(response);
        if (!_enableRetry) {
            _retryCount = 0;
            co_return logInfo("{}Finished. Retry is disabled.", LOG_TAG);
        }
        logInfo("{}Retry waiting...", LOG_TAG);
        co_await seconds(_retryWait);
        logInfo("{}Request retry. retry: {}", LOG_TAG, ++_retryCount);
    }
}

void ApiHelper::reportFailure(const HttpResponse& response)
{
    logError("{}Request is error. ResponseCode: {}, Error: {}", LOG_TAG, response.status, response.error);
    // The count goes out before request() adds to it: the first error reports 0, the one after a
    // retry reports 1.
    ErrorHandler.raise(response.isNetworkError(), response.isHttpError(), response.status, _retryCount);
}
