/*
 * Asks the server whether attribution is switched on and, if so, creates the SDK object. Init()
 * and Connect() may come in either order: the first leaves its mark in _instance or _isConnect,
 * and the second makes the connection.
 */
#include "services/analytics/MyTenjin.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "services/api/ApiHelper.h"
#include "services/api/ServerUrl.h"

void MyTenjin::onStarted()
{
    const std::string url =
        ServerUrl("/tenjin/get_tenjin_stat.php").addAppId().add("os", "android").addLanguage().text();
    _apiHelper = ApiHelper::ask(*this, "Tenjin", url, std::bind_front(&MyTenjin::onSwitchAnswer, this));
}

void MyTenjin::onSwitchAnswer(const std::string& answer)
{
    if (answer == "1") {
        Init();
    } else if (answer == "0") {
        logInfo("[Tenjin]: サーバー側で無効化されています。");
    } else {
        logError("[Tenjin]: 受信データが不正");
        // An unexpected answer resets the request and returns early, so the helper is not disposed
        // of.
        return _apiHelper->ResetRequest();
    }
    _apiHelper->Dispose();
}

void MyTenjin::Init()
{
    logInfo("[Tenjin]: Init() @ Tenjin SDK 初期化");
    _instance.emplace(Platform::get().settings().attributionKey, Attribution::Store::GooglePlay);
    if (!_isConnect)
        return;
    logInfo("[Tenjin]: Init() @ Tenjin 接続");
    _instance->connect();
}

void MyTenjin::Connect()
{
    _isConnect = true;
    if (!_instance)
        return logInfo("[Tenjin]: Connect() @ 初期化がまだか無効化されているためスキップ。");
    logInfo("[Tenjin]: Connect() @ Tenjin 接続");
    _instance->connect();
}
