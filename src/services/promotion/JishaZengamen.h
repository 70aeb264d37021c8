// The full-screen promotion. It serves one showing: any failure, or five seconds without a page, closes it.
#pragma once

#include "engine/scene/Component.h"

class WebView;

class JishaZengamen : public Component {
public:
    std::function<void()> StartedCallback, ClosedCallback;

    void _start();
    void _stop();
    bool isStart() const { return !node().isDestroyed(); }
    void OnCloseButton() { _stop(); }

    void declare(Fields& fields) override;

private:
    void onCreated() override;
    void onPageStarted(const std::string& url);
    void onPageFinished(int statusCode);

    Ref<WebView> webView;
    Ref<Node> nowLoading, nowLoading_ball, waku;
    RoutineHandle m_loadWatch;
};
