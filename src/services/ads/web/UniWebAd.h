// One slot for an ad that is a web page. It reloads every minute while shown and ten seconds after a failure.
#pragma once

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Component.h"

class AD_NG;
class WebView;

class UniWebAd : public Component {
public:
    enum class AD_TYPE { RECTANGLE, FOOTER, HEADER };

    void setUp(AD_TYPE type, Vec2 size, std::string url, AD_NG& blockList); // begins the first load
    void _reload();

    void _start(Node* place); // with no place ever given it is the footer
    void _stop();
    void updateSize(const Node& place); // reloads if the width has changed
    void onActiveHandler();             // the app has its focus back
    void onDeactiveHandler();           // and has lost it
    void _chudan();
    void _adActive();
    bool isAvailable() const { return status == Status::VIEWING; }

    void declare(Fields& fields) override;

private:
    enum class Status { FAILED, LOADING, LOADED, VIEWING };

    void onCreated() override;
    void onUpdate() override;
    void onDestroyed() override;
    void _set();   // with its log lines
    void follow(); // every frame, to keep up with a moving place
    bool autoJumpListCheck(const std::string& url) const;
    void markFailed();
    void onPageStarted(const std::string& url);
    void onPageFinished(int statusCode);

    // Each step writes what it does, under the slot's name.
    template <class... Args>
    void say(fmt::format_string<Args...> format, Args&&... args) const
    {
        logInfo("[UniWebAd]: ({}) {}", name(), fmt::vformat(format, fmt::make_format_args(args...)));
    }

    Ref<WebView> webview;
    Ref<Node> lastReference;
    std::string my_url;
    std::optional<Strings> ngList;
    Status status = Status::FAILED;
    float timer = 0, r_timer = 0, m_placeWidth = 0;
    AD_TYPE bannerType = AD_TYPE::RECTANGLE;
    bool _isStart = false, focus = true;
};
