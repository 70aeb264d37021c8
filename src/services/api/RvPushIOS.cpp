/*
 * Ends a push registration in one of two ways: at once, or after the server has answered a request
 * that carries the token. Both go through complete(), which sets the flag and then destroys the
 * node, so this component serves a single registration.
 */
#include "services/api/RvPushIOS.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "services/api/ApiHelper.h"
#include "services/api/ProvisioningDetector.h"
#include "services/api/ServerUrl.h"
#include "shell/MainEngine.h"

void RvPushIOS::RequestAuthorization()
{
    logInfo("[RvPush]: iOS 以外の端末なのでプッシュ通知登録しません。");
    complete();
}

void RvPushIOS::ServerRegisterRequest(const std::string& token)
{
    const Settings& settings = Platform::get().settings();
    ServerUrl url(settings.pushDomain, settings.pushPath);
    url.add("registration_id", token)
        .add("app_id", MainEngine::push_app_id)
        .add("client_id", MainEngine::push_client_id);
    url.add("apn_div", ProvisioningDetector::checkProvisioningIsProduction() ? "production" : "development")
        .addLanguage();

    ApiHelper& helper = ApiHelper::ask(*this, "RvPush", url.text(), [this](const std::string&) {
        logInfo("[RvPush]: サーバー登録完了");
        complete();
    });
    // ask() has already started the request with retries on. It reads its settings a frame later,
    // so this call still turns them off, and the error subscription below is also in time.
    helper.SetUrl(url.text(), false);
    helper.ErrorHandler.subscribe(*this, [this](bool, bool, int64_t, int) {
        logError("[RvPush]: サーバー登録失敗");
        complete();
    });
}

void RvPushIOS::complete()
{
    isCompleted = true;
    node().destroy();
}
