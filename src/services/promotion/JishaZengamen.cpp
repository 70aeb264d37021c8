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
    waku->hide();
    tween::spin(nowLoading_ball, -360, 1).ease(Ease::Linear).loop();
    webView->started.subscribe(*this, std::bind_front(&JishaZengamen::onPageStarted, this));
    webView->finished.subscribe(*this, std::bind_front(&JishaZengamen::onPageFinished, this));
    webView->failed.subscribe(*this, [this](const std::string& error) {
        logInfo("***JishaZengamen*****Webviewリクエストが失敗しました: {}", error);
        _stop();
    });
}

void JishaZengamen::_start()
{
    logInfo("******** WebView.setup ******** ");
    if (StartedCallback)
        StartedCallback();
    webView->load(ServerUrl("/app_cm/300x250_disp_ver2.php")
                      .addAppId()
                      .add("d_h", 1120)
                      .add("d_w", 640)
                      .addVersion()
                      .add("platform", Platform::tag)
                      .text());
    m_loadWatch = after(5, [this] {
        logInfo("****JishaZengamen****タイムアウトしました");
        _stop();
    });
}

// On a page that is shown, a start is a tap on a link.
void JishaZengamen::onPageStarted(const std::string& url)
{
    if (!webView->isShown())
        return logInfo("****JishaZengamen****Webviewリクエストスタート");
    LinkOpener::get().openPage(url);
    webView->stop();
}

void JishaZengamen::onPageFinished(int statusCode)
{
    logInfo("***JishaZengamen*****Webviewリクエストが成功しました ");
    m_loadWatch.stop();
    if (HttpResponse::isErrorStatus(statusCode)) {
        logInfo("@@JishaWall★★★{}ロードエラー", statusCode);
        return _stop();
    }
    webView->setShown(true);
    waku->show();
}

void JishaZengamen::_stop()
{
    node().destroy();
    if (ClosedCallback)
        ClosedCallback();
}
