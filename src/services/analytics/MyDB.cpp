/*
 * Decides whether the server is owed an install or a daily notice, sends it and notes the
 * delivery. The state lives in the preferences: a flag for the install, its date, and the day of
 * the last delivery. The routine waits for an answer or a deadline, and removes the component at
 * its end, even when there was nothing to send.
 */
#include "services/analytics/MyDB.h"

#include "base/DateTime.h"
#include "base/Log.h"
#include "data/MyUtil.h"
#include "platform/Platform.h"
#include "platform/net/HttpRequest.h"
#include "services/api/ServerUrl.h"
#include "shell/MainEngine.h"

namespace {

constexpr int patienceSeconds = 30;

std::string today()
{
    const DateTime now = DateTime::now();
    return fmt::format("{}-{:02}-{:02}", now.year(), now.month(), now.day());
}

constexpr auto notTelling = "★★★★★★★★★インストールorアクティブ通知しません";

// None if there is nothing to tell today.
std::optional<std::string> noticeUrl(const Preferences& preferences)
{
    const bool installed = preferences.getInt("install") == 1;
    const std::string installDate = preferences.getString("install_date_label");
    if (installed) {
        logInfo("既にインストール済み");
        logInfo("active_label = {}", today());
        logInfo("install_date_label = {}", installDate);
        // active_label is written only on delivery, so after a timeout or network error a later
        // call on the same day tries again.
        if (preferences.getString("active_label") == today()) {
            logInfo("アクティブ送信しません");
            logInfo("{}", notTelling);
            return std::nullopt;
        }
        // The daily notice carries the install date, so without one it is not sent.
        if (installDate.empty()) {
            logInfo("インストール日時が保存されていないのでアクティブ送信しません。");
            logInfo("{}", notTelling);
            return std::nullopt;
        }
        logInfo("アクティブ送信します");
    } else {
        logInfo("インストール通知していません");
    }

    ServerUrl url(fmt::format("/install/{}_install.php", MainEngine::appPrefix));
    url.add("ram", MyUtil::xGetRandom(1, 99999))
        .add("os", 2)
        .addLanguage()
        .add("mode", installed ? "act" : "ini")
        .addAppId();
    if (installed)
        url.add("install_date", installDate);
    return url.text();
}

void recordDelivery(Preferences& preferences)
{
    logInfo("★★登録完了");
    // The install date is fixed by the first delivery, so it is the day the server answered; later
    // deliveries leave it as it is.
    if (preferences.getInt("install") != 1) {
        preferences.setString("install_date_label", today());
        preferences.setInt("install", 1);
    }
    // The first delivery writes this as well, so no daily notice follows the install notice on the
    // same day.
    preferences.setString("active_label", today());
}

} // namespace

void MyDB::install()
{
    logInfo("インストールアクティブ処理開始{}", MainEngine::appPrefix);
    if (sendCor.isRunning())
        return logInfo("現在インストール通知中です。");
    sendCor = start(notify());
}

Routine MyDB::notify()
{
    Preferences& preferences = Platform::get().preferences();
    const std::optional<std::string> url = noticeUrl(preferences);
    if (!url)
        co_return destroy();
    logInfo("{}", *url);
    logInfo("インストールorアクティブ通知します");

    const HttpRequest notice(*url);
    // The limit is a frame number worked out once; the wait ends with the answer or at that frame,
    // whichever comes first.
    const int64_t deadline = Time::frame() + Time::stepsIn(patienceSeconds);
    co_await until([&] { return notice.isDone() || Time::frame() >= deadline; });
    // The wait can also end at the deadline, so the response is read only after this second test.
    if (!notice.isDone()) {
        logInfo("★★★★★★★★★インストール通知タイムアウト");
    } else if (notice.response().isNetworkError()) {
        logInfo("{}", notice.response().error);
        logInfo("★★★★★★★★★インストール通知失敗しました");
    } else {
        logInfo("{}", notice.response().bodyForLog());
        recordDelivery(preferences); // any answer will do, an error status too
    }
    destroy();
}
