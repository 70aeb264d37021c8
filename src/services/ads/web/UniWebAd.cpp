#include "services/ads/web/UniWebAd.h"

#include "base/Log.h"
#include "data/MyUtil.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "platform/LinkOpener.h"
#include "platform/net/HttpRequest.h"
#include "platform/web/WebView.h"
#include "services/ads/AdManager.h"
#include "services/ads/web/AD_NG.h"
#include "services/api/ServerUrl.h"

namespace {

constexpr float reload_sec = 60, FAILED_RELOAD_SEC = 10, patienceSeconds = 20;
constexpr float widestFooterGap = 80; // between the stage's lower edge and the footer, on a tall screen

} // namespace

void UniWebAd::declare(Fields& fields)
{
    FIELD(webview);
}

void UniWebAd::onCreated()
{
    webview->started.subscribe(*this, std::bind_front(&UniWebAd::onPageStarted, this));
    webview->finished.subscribe(*this, std::bind_front(&UniWebAd::onPageFinished, this));
    webview->failed.subscribe(*this, [this](const std::string& error) {
        if (status == Status::VIEWING)
            return;
        logError("[UniWebAd]: ({}) OnDidFailLoadWithErrorEvent() @ リクエストが失敗しました。 Error: {}", name(),
                 error);
        if (focus)
            markFailed();
    });
}

void UniWebAd::setUp(Vec2 size, std::string url, AD_NG& blockList)
{
    webview->node().setSize(size);
    m_placeWidth = size.x;
    my_url = std::move(url);
    // A slot keeps the list that it takes now, even if a fresher one arrives later.
    after(0, [this, source = Ref(blockList)] { ngList = source->list; });
    _reload();
}

void UniWebAd::_reload()
{
    status = Status::LOADING;
    timer = r_timer = 0;
    webview->load(fmt::format("{}&xram={}&ad_id={}", my_url, MyUtil::xGetRandom(1, 1000),
                              ServerUrl::escape(AdManager::Instance().IDFA().value_or(""))));
}

void UniWebAd::onUpdate()
{
    if (webview->isShown())
        _set();
    if (status == Status::LOADED) {
        if (ngList) {
            status = Status::VIEWING;
            webview->setShown(_isStart && focus);
        }
        return;
    }
    if (status == Status::LOADING && (timer += Time::delta) >= patienceSeconds) {
        webview->stop();
        markFailed();
        timer = FAILED_RELOAD_SEC; // it has waited long enough already
    }
    if (status == Status::VIEWING && (r_timer += Time::delta) >= reload_sec && focus && _isStart)
        _reload();
    if (status == Status::FAILED && (timer += Time::delta) >= FAILED_RELOAD_SEC && focus)
        _reload();
}

void UniWebAd::markFailed()
{
    status = Status::FAILED;
    timer = 0;
    webview->setShown(false);
}

void UniWebAd::_start(Node* place)
{
    _isStart = true;
    if (place)
        lastReference = place;
    _set();
    if (status == Status::FAILED)
        _reload();
    webview->setShown(focus);
}

void UniWebAd::_stop()
{
    _isStart = false;
    webview->setShown(false);
}

void UniWebAd::updateSize(const Node& place)
{
    if (std::exchange(m_placeWidth, place.size().x) != place.size().x)
        _reload();
}

void UniWebAd::_chudan()
{
    focus = false;
    webview->setShown(false);
}

void UniWebAd::_adActive()
{
    focus = true;
    if (_isStart && status == Status::VIEWING)
        webview->setShown(true);
}

void UniWebAd::_set()
{
    Node& view = webview->node();
    if (lastReference) {
        const Rect bounds = lastReference->world().bounds(lastReference->rect());
        view.setPosition(bounds.centre());
        view.setScale(bounds.size().x / view.size().x);
        return;
    }
    const float bottom = -std::min(Screen::get().stageSize().y / 2, Screen::designHeight / 2 + widestFooterGap);
    view.setPosition({0, bottom + view.size().y / 2});
}

// While it is viewed, a start is a tap on the ad, unless the ad has gone somewhere by itself.
void UniWebAd::onPageStarted(const std::string& url)
{
    if (status == Status::VIEWING && AD_NG::blocks(*ngList, url))
        return;
    if (status != Status::VIEWING || text::contains(url, my_url)) {
        status = Status::LOADING;
        return;
    }
    LinkOpener::get().openPage(url);
    webview->stop();
}

void UniWebAd::onPageFinished(int statusCode)
{
    if (!HttpResponse::isErrorStatus(statusCode)) {
        status = Status::LOADED;
        return;
    }
    logError("[UniWebAd]: ({}) OnDidFinishLoadEvent() @ 広告読み込みに失敗。WebView を隠します。", name());
    markFailed();
}
