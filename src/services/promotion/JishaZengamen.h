// The full-screen promotion. It serves one showing: any failure, or five seconds without a page, closes it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class WebView;

class JishaZengamen : public Component {
public:
    // Either may be left empty. The first runs in _start() before the page is requested, the
    // second at the end of _stop().
    std::function<void()> StartedCallback, ClosedCallback;

    void _start();
    void _stop();
    bool isStart() const { return _isStart; }
    void OnCloseButton() { _stop(); }

    void declare(Fields& fields) override;

private:
    enum class WebViewStatus { IDLE, LOADING, VIEWING, FAILED };

    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;
    void onPageStarted(const std::string& url);
    void onPageFinished(int statusCode);
    void onPageError(const std::string& error);

    Ref<WebView> webView;
    Ref<Node> nowLoading, nowLoading_ball, waku;
    Tween sequence;
    float timer = 0;
    // Armed by _start() and cleared by a finished page, the time-out or _stop(); the timer stands
    // still while it is false.
    bool isTimeOutChecking = false;
    // True from onCreated() on, not from _start(), until _stop() clears it.
    bool _isStart = false;
    WebViewStatus status = WebViewStatus::IDLE;
};
