// One slot for an ad that is a web page. It reloads every minute while shown and ten seconds after a failure.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"

class AD_NG;
class WebView;

class UniWebAd : public Component {
public:
    void setUp(Vec2 size, std::string url, AD_NG& blockList); // begins the first load
    void _reload();

    void _start(Node* place); // with no place ever given it is the footer
    void _stop();
    void updateSize(const Node& place); // reloads if the width has changed
    void _chudan();
    void _adActive();
    bool isAvailable() const { return status == Status::VIEWING; }

    void declare(Fields& fields) override;

private:
    enum class Status { FAILED, LOADING, LOADED, VIEWING };

    void onCreated() override;
    void onUpdate() override;
    void _set();
    void markFailed();
    void onPageStarted(const std::string& url);
    void onPageFinished(int statusCode);

    Ref<WebView> webview;
    Ref<Node> lastReference;
    std::string my_url;
    std::optional<Strings> ngList;
    Status status = Status::FAILED;
    float timer = 0, r_timer = 0, m_placeWidth = 0;
    bool _isStart = false, focus = true;
};
