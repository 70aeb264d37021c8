// The promotion wall: a page of our own notices that the player opens from the main screen.
#pragma once

#include "engine/scene/Component.h"

class Image;
class WebView;

class JishaWall : public Component {
public:
    void setSkin(const std::string& bgPath, const std::string& btnPath, const std::string& titlePath);
    void _start(); // a page that has loaded is shown again at once
    void _stop();
    bool isStart() const { return _isStart; }
    void OnCloseButton() { _stop(); }

    void declare(Fields& fields) override;

private:
    enum class WebViewStatus { IDLE, LOADING, VIEWING, FAILED };

    void onCreated() override;
    void onUpdate() override;
    void onPageStarted(const std::string& url);
    void onPageFinished(int statusCode);
    void onPageError(const std::string& error);

    Ref<WebView> webView;
    Ref<Image> tojiru, logo, haikei;
    WebViewStatus status = WebViewStatus::IDLE;
    float timer = 0;
    bool _isStart = false;
};
