/*
 * Drives one web view through a cycle of states. A reload sets LOADING, the page callbacks lead to
 * LOADED or FAILED, and the per-frame update turns LOADED into VIEWING and starts reloads when the
 * timers run out. Visibility is a separate matter: _isStart says that the ad is wanted, focus that
 * it may show at present, and the update shows a fresh page only if both hold. The position comes
 * from the last place given, or from the stage's lower edge if there was none.
 */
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
constexpr int transportFailure = 0;   // a page that never arrived has no status

constexpr const char* typeNames[] = {"RECTANGLE", "FOOTER", "HEADER"};

const char* title(bool flag)
{
    return flag ? "True" : "False";
}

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
        // A failure reported while an ad is being viewed is ignored, so that ad stays up.
        if (status == Status::VIEWING)
            return;
        logError("[UniWebAd]: ({}) OnDidFailLoadWithErrorEvent() @ リクエストが失敗しました。 ErrorCode: {}, Error: "
                 "{}, focus: {}",
                 name(), transportFailure, error, title(focus));
        // Without focus the status is left alone; if it is LOADING, the timeout in onUpdate() ends
        // the wait.
        if (focus)
            markFailed();
    });
}

void UniWebAd::setUp(AD_TYPE type, Vec2 size, std::string url, AD_NG& blockList)
{
    bannerType = type;
    webview->node().setSize(size);
    m_placeWidth = size.x;
    my_url = std::move(url);
    // A slot keeps the list that it takes now, even if a fresher one arrives later.
    after(0, [this, source = Ref(blockList)] { ngList = source->list; });
    say("setUrl() @ {}", my_url);
    _reload();
    say("hide() @ 広告を非表示にします。");
    webview->setShown(false);
}

void UniWebAd::onDestroyed()
{
    logInfo("★★★★★{}が破棄されます★★★★★★", name());
}

void UniWebAd::_reload()
{
    if (status == Status::LOADING)
        webview->stop();
    // Set before load(), so that onPageStarted() takes the coming start for a load and not for a
    // tap.
    status = Status::LOADING;
    // timer measures a load or the wait after a failure; r_timer measures the time in VIEWING.
    timer = r_timer = 0;
    say("_reload() @ 広告リロード");
    const bool onItsPage = text::contains(webview->url(), my_url); // as the view still is, until the load arrives
    // my_url must already contain a query, because the further parameters are joined to it with
    // "&".
    webview->load(fmt::format("{}&xram={}&ad_id={}", my_url, MyUtil::xGetRandom(1, 1000),
                              ServerUrl::escape(AdManager::Instance().IDFA().value_or(""))));
    if (onItsPage)
        say("_reload() @ 従来なら飛んでいたが飛ばないように_reload");
}

void UniWebAd::onUpdate()
{
    if (webview->isShown())
        follow();
    if (status == Status::LOADED) {
        // The list is copied by a deferred call in setUp(). Until then the page waits in LOADED,
        // because autoJumpListCheck(), used in VIEWING, reads ngList without a test.
        if (!ngList)
            return say("Update() @ NG リストが取得できていないためスキップ。");
        // VIEWING means ready, not visible: a slot that was never started gets here too, and
        // isAvailable() is then true.
        status = Status::VIEWING;
        if (_isStart && focus) {
            say("Update() @ 広告を表示します。 ステータス変更: VIEWING");
            _set();
        } else {
            say("Update() @ 広告を非表示にします。 isStart: {}, chudanFlg: {}", title(_isStart), focus ? 0 : 1);
        }
        webview->setShown(_isStart && focus);
        return;
    }
    if (status == Status::LOADING && (timer += Time::delta) >= patienceSeconds) {
        say("OnTimeOut() @ タイムアウト");
        webview->stop();
        markFailed();
        // The timer goes from 20 back to 10, not 0, so the FAILED test below passes in this same
        // update and, with focus, reloads at once.
        timer = FAILED_RELOAD_SEC; // it has waited long enough already
    }
    // r_timer is advanced before focus and _isStart are tested, so it also runs while the ad is
    // hidden. A slot started again after more than a minute in VIEWING reloads at its next update.
    if (status == Status::VIEWING && (r_timer += Time::delta) >= reload_sec && focus && _isStart) {
        say("Update() @ リロード時間が経過したためリロードします。");
        _reload();
    }
    // _isStart is not required here: a slot that is not started keeps trying too, so that an ad
    // can be ready when it is wanted.
    if (status == Status::FAILED && (timer += Time::delta) >= FAILED_RELOAD_SEC && focus) {
        say("Update() @ 広告読み込みに失敗しているためリロードします。");
        _reload();
    }
}

void UniWebAd::markFailed()
{
    status = Status::FAILED;
    timer = 0;
    webview->setShown(false);
}

void UniWebAd::_start(Node* place)
{
    say("_start() @ 広告開始 chudanFlg: {}, standby: True, status: {}", focus ? 0 : 1, int(status));
    _isStart = true;
    const Vec2 screen = Screen::get().size();
    if (place) {
        lastReference = place;
        say("_start() @ width: {}, height: {}, Screen.hidth: {}, Screen.height: {}", place->size().x, place->size().y,
            screen.x, screen.y);
    } else {
        say("_start() @ rect: null, Screen.hidth: {}, Screen.height: {}", screen.x, screen.y);
    }
    _set();
    // A failed slot does not sit out the rest of its ten seconds once it is wanted.
    if (status == Status::FAILED)
        _reload();
    webview->setShown(focus);
}

void UniWebAd::_stop()
{
    say("_stop() @ 広告ストップ");
    _isStart = false;
    webview->setShown(false);
}

void UniWebAd::updateSize(const Node& place)
{
    // The exchange stores the new width and returns the old one: 600 after 600 ends here, 640
    // after 600 reloads. The first comparison is with the width given to setUp().
    if (std::exchange(m_placeWidth, place.size().x) == place.size().x)
        return;
    say("updateSize() @ width: {}", m_placeWidth);
    _reload();
}

void UniWebAd::onActiveHandler()
{
    say("onActiveHandler() @ STATUS: {}", int(status));
    focus = true;
}

void UniWebAd::onDeactiveHandler()
{
    say("onDeactiveHandler() @ STATUS: {}", int(status));
    focus = false;
}

void UniWebAd::_chudan()
{
    say("_chudan() @ 広告中断");
    focus = false;
    webview->setShown(false);
}

void UniWebAd::_adActive()
{
    say("_adActive() @ 広告復帰");
    focus = true;
    // Only a ready page is shown again; one still loading is shown by onUpdate() when it has
    // arrived.
    if (_isStart && status == Status::VIEWING)
        webview->setShown(true);
}

void UniWebAd::_set()
{
    say("_set() @ isStart: {}, bannerType: {}, lastReference: {}", title(_isStart), typeNames[int(bannerType)],
        lastReference ? lastReference->name() : "null");
    const Node& view = webview->node();
    if (lastReference) {
        const Rect place = lastReference->world().bounds(lastReference->rect());
        say("_set() @ lastReference x: {}, y: {}, w: {}, h: {}", place.min.x, place.min.y, place.size().x,
            place.size().y);
        return follow();
    }
    say("_set() @ BeforeReference: {}", view.position().y);
    follow();
    say("_set() @ フッターを指定された場所へ移動させます。 x: {}, y: {}, width: {}, height: {}, stageScale: {}",
        view.position().x, view.position().y, view.size().x, view.size().y, Screen::get().stageScale());
    say("_set() @ AfterReference: null, Frame: {}", view.position().y);
}

void UniWebAd::follow()
{
    Node& view = webview->node();
    if (lastReference) {
        const Rect bounds = lastReference->world().bounds(lastReference->rect());
        view.setPosition(bounds.centre());
        // The scale follows the width alone: a view 600 wide gets 0.5 in a place 300 wide,
        // whatever the place's height.
        view.setScale(bounds.size().x / view.size().x);
        return;
    }
    // The stage's middle is 0, so its lower edge is minus half its height, but the footer goes no
    // further than 80 below the design's edge. Were designHeight 1000, a stage of 1100 would give
    // -550, and one of 1200 would give -580 instead of -600.
    const float bottom = -std::min(Screen::get().stageSize().y / 2, Screen::designHeight / 2 + widestFooterGap);
    view.setPosition({0, bottom + view.size().y / 2});
}

bool UniWebAd::autoJumpListCheck(const std::string& url) const
{
    for (const std::string& entry : *ngList) {
        // Entries are passed one at a time so that the log can name the one that matched.
        if (AD_NG::blocks({entry}, url)) {
            say("autoJumpListCheck() @ 勝手に飛ぶ広告です。 checkStr: {}", MyUtil::trim(entry));
            return true;
        }
    }
    say("autoJumpListCheck() @ 勝手に飛ばない広告です。");
    return false;
}

// While it is viewed, a start is a tap on the ad, unless the ad has gone somewhere by itself.
void UniWebAd::onPageStarted(const std::string& url)
{
    if (status != Status::VIEWING) {
        say("OnDidStartLoadEvent() @ 広告ロードが開始された。ステータス変更: LOADING");
        status = Status::LOADING;
        return;
    }
    say("OnDidStartLoadEvent() @ 広告をタップした");
    // For a listed address the browser stays shut and the view is left to load the page itself.
    if (autoJumpListCheck(url))
        return;
    // The slot's own address is a reload of the ad and no tap, so it passes through LOADING and
    // LOADED again.
    if (text::contains(url, my_url)) {
        say("OnDidStartLoadEvent() @ 従来なら飛んでいたが飛ばないようにアップデート。ステータス変更: LOADING");
        status = Status::LOADING;
        return;
    }
    say("OnDidStartLoadEvent() @ URL: {}", url);
    LinkOpener::get().openPage(url);
    // The tapped address has gone to the browser, so the view must not follow it as well.
    webview->stop();
}

void UniWebAd::onPageFinished(int statusCode)
{
    say("OnDidFinishLoadEvent() @ StatusCode: {}, URL: {}", statusCode, webview->url());
    if (!HttpResponse::isErrorStatus(statusCode)) {
        say("OnDidFinishLoadEvent() @ 広告読み込み成功。ステータス変更: LOADED");
        status = Status::LOADED;
        return;
    }
    logError("[UniWebAd]: ({}) OnDidFinishLoadEvent() @ 広告読み込みに失敗。WebView を隠します。", name());
    markFailed();
}
