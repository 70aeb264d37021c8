/*
 * Plays one promotion from a loading sign to its own removal. onCreated() sets the loading sign
 * spinning, onEnabled() listens to the web view, and _start() sends the request and arms the
 * time-out. A good page reveals the web view and its frame; a time-out, an error or the close
 * button leads to _stop(). That method destroys both the web view's node and this one, so nothing
 * here can be started again afterwards.
 */
#include "services/promotion/JishaZengamen.h"

#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "platform/LinkOpener.h"
#include "platform/Platform.h"
#include "platform/net/HttpRequest.h"
#include "platform/web/WebView.h"
#include "services/api/ServerUrl.h"

void JishaZengamen::declare(Fields& fields)
{
    FIELD(webView);
    FIELD(nowLoading);
    FIELD(nowLoading_ball);
    FIELD(waku);
    HANDLER(OnCloseButton);
}

void JishaZengamen::onCreated()
{
    nowLoading->show();
    // The spin loops without end, so _stop() has to kill it.
    sequence = tween::spin(nowLoading_ball, -360, 1).ease(Ease::Linear).loop();
    waku->hide();
    _isStart = true;
}

void JishaZengamen::onEnabled()
{
    webView->started.subscribe(*this, std::bind_front(&JishaZengamen::onPageStarted, this));
    webView->finished.subscribe(*this, std::bind_front(&JishaZengamen::onPageFinished, this));
    webView->failed.subscribe(*this, std::bind_front(&JishaZengamen::onPageError, this));
}

void JishaZengamen::onDisabled()
{
    // _stop() calls this directly and then clears the reference, so a later call finds no web view
    // and has nothing to undo.
    if (!webView)
        return;
    webView->started.unsubscribe(*this);
    webView->finished.unsubscribe(*this);
    webView->failed.unsubscribe(*this);
}

void JishaZengamen::_start()
{
    logInfo("******** WebView.setup ******** ");
    if (StartedCallback)
        StartedCallback();
    // This is set before the load, so that the page's own start is not taken for a tap on a link.
    status = WebViewStatus::LOADING;
    webView->load(ServerUrl("/app_cm/300x250_disp_ver2.php")
                      .addAppId()
                      .add("d_h", 1120)
                      .add("d_w", 640)
                      .addVersion()
                      .add("platform", Platform::tag)
                      .text());
    timer = 0;
    isTimeOutChecking = true;
    waku->hide();
}

void JishaZengamen::onUpdate()
{
    constexpr float patienceSeconds = 5;
    if (!isTimeOutChecking || (timer += Time::delta) < patienceSeconds)
        return;
    // Disarming first makes the time-out act once, even when there is no web view to stop.
    isTimeOutChecking = false;
    if (!webView)
        return;
    logInfo("****JishaZengamen****タイムアウトしました");
    status = WebViewStatus::FAILED;
    webView->stop();
    _stop();
}

// On a page that is shown, a start is a tap on a link.
void JishaZengamen::onPageStarted(const std::string& url)
{
    if (status != WebViewStatus::VIEWING)
        return logInfo("****JishaZengamen****Webviewリクエストスタート");
    LinkOpener::get().openPage(url);
    webView->stop();
}

void JishaZengamen::onPageFinished(int statusCode)
{
    logInfo("***JishaZengamen*****Webviewリクエストが成功しました ");
    // An answer of either kind ends the time-out, so a page that is in view is not closed by it.
    isTimeOutChecking = false;
    if (HttpResponse::isErrorStatus(statusCode)) {
        logInfo("@@JishaWall★★★{}ロードエラー", statusCode);
        status = WebViewStatus::FAILED;
        return _stop();
    }
    // From here on a page start counts as a tap: it opens through LinkOpener and the promotion
    // stays up.
    status = WebViewStatus::VIEWING;
    webView->setShown(true);
    waku->show();
}

void JishaZengamen::onPageError(const std::string& error)
{
    // Unlike JishaWall, this closes on an error even when a page was already in view.
    status = WebViewStatus::FAILED;
    logInfo("***JishaZengamen*****Webviewリクエストが失敗しました: {}", error);
    _stop();
}

void JishaZengamen::_stop()
{
    _isStart = false;
    sequence.kill();
    node().hide();
    // The handlers are removed while the web view still exists; after the lines below there is
    // nothing left to unsubscribe from.
    onDisabled();
    isTimeOutChecking = false;
    if (webView) {
        webView->setShown(false);
        webView->node().destroy();
        webView = nullptr;
    }
    node().destroy();
    if (ClosedCallback)
        ClosedCallback();
}
