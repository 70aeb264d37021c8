/*
 * Shows a web page inside a wall that can be closed and opened again. The status decides what each
 * web view event means, and _start() sets it to LOADING before it loads, so that the first page
 * start is not taken for a tap. A page that has loaded keeps VIEWING when the wall closes, which
 * lets the next _start() show it without a request.
 */
#include "services/promotion/JishaWall.h"

#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "platform/LinkOpener.h"
#include "platform/Platform.h"
#include "platform/net/HttpRequest.h"
#include "platform/web/WebView.h"
#include "services/ads/AdManager.h"
#include "services/api/ServerUrl.h"

void JishaWall::declare(Fields& fields)
{
    FIELD(webView);
    FIELD(tojiru);
    FIELD(logo);
    FIELD(haikei);
    HANDLER(OnCloseButton);
}

void JishaWall::onCreated()
{
    // The subscriptions are made once for the life of the component, so opening the wall again
    // does not add to them.
    webView->started.subscribe(*this, std::bind_front(&JishaWall::onPageStarted, this));
    webView->finished.subscribe(*this, std::bind_front(&JishaWall::onPageFinished, this));
    webView->failed.subscribe(*this, std::bind_front(&JishaWall::onPageError, this));
}

void JishaWall::setSkin(const std::string& bgPath, const std::string& btnPath, const std::string& titlePath)
{
    haikei->setSprite("ads/" + bgPath);
    tojiru->setSprite("ads/" + btnPath);
    logo->setSprite("ads/" + titlePath);
}

void JishaWall::_start()
{
    _isStart = true;
    node().show();
    // Any other status, FAILED included, goes on to load the page afresh with a new timer.
    if (status == WebViewStatus::VIEWING)
        return webView->setShown(true);
    timer = 0;
    status = WebViewStatus::LOADING;
    webView->load(ServerUrl("/prof/index_ver3.php")
                      .addAppId()
                      .addVersion()
                      .add("width", 620)
                      .add("height", 1000)
                      .add("platform", Platform::tag)
                      .text());
}

void JishaWall::_stop()
{
    _isStart = false;
    webView->setShown(false);
    webView->stop();
    node().hide();
    // Closing gives the ads back, whether or not a page was ever shown.
    AdManager::Instance().UnhideAds();
}

void JishaWall::onUpdate()
{
    constexpr float patienceSeconds = 5;
    // The timer adds up while LOADING and at no other time. Setting FAILED below makes the
    // time-out act once; the wall itself stays open until it is closed.
    if (status != WebViewStatus::LOADING || (timer += Time::delta) < patienceSeconds)
        return;
    logInfo("タイムアウトしました");
    status = WebViewStatus::FAILED;
    webView->stop();
}

// On a page that has loaded, a start is a tap on a link.
void JishaWall::onPageStarted(const std::string& url)
{
    logInfo("JishaWall...OnDidStartLoadEvent!!\nURL:{}", url);
    if (status != WebViewStatus::VIEWING)
        return logInfo("Webviewリクエストスタート \nURL:{}", url);
    logInfo("ジャンプします");
    LinkOpener::get().openPage(url);
    // The link opens through LinkOpener, so the web view is stopped from following it as well.
    webView->stop();
}

void JishaWall::onPageFinished(int statusCode)
{
    // A page can finish and still be an HTTP error, so the status code is checked before anything
    // is shown.
    if (HttpResponse::isErrorStatus(statusCode)) {
        logInfo("@@JishaWall★★★{}ロードエラー", statusCode);
        status = WebViewStatus::FAILED;
        return;
    }
    // A further finish on a page that was already in view ends here, so it cannot bring the web
    // view back after the wall has closed.
    if (std::exchange(status, WebViewStatus::VIEWING) == WebViewStatus::VIEWING)
        return;
    logInfo("Webviewリクエストが成功しました \nURL:{}", webView->url());
    webView->setShown(true);
}

void JishaWall::onPageError(const std::string& error)
{
    logInfo("Webviewリクエストが失敗しました: {}\nURL:{}", error, webView->url());
    // An error after a page was in view goes back to the page before it; an error during the first
    // load just stops. FAILED is set in both cases, so unless a page finishes later, the next
    // _start() loads again.
    if (std::exchange(status, WebViewStatus::FAILED) == WebViewStatus::VIEWING)
        webView->goBack();
    else
        webView->stop();
}
