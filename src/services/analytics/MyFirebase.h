// The front of crash reporting. The game ships with it switched off, so all of this only writes to the log.
#pragma once

#include "base/Log.h"
#include "engine/scene/Singleton.h"

class MyFirebase : public Singleton<MyFirebase> {
public:
    void Initialize() { logInfo("[Firebase]: Initialize() @ Firebase が有効化されていないため処理スキップします。"); }
    void LogEvent(std::string_view eventName)
    {
        logInfo("[Firebase]: LogEvent() @ イベントを送信。EventName: {}", eventName);
    }
    void CrashlyticsSetParam(std::string_view key, std::string_view value)
    {
        logInfo("[Firebase]: CrashlyticsSetParam() @ key: {}, value: {}", key, value);
    }
    void CrashlyticsSetLog(std::string_view message)
    {
        logInfo("[Firebase]: CrashlyticsSetLog() @ message: {}", message);
    }
    void CrashlyticsLogException(const std::exception& error)
    {
        logInfo("[Firebase]: CrashlyticsLogException() @ message: {}", error.what());
    }
    void TestNullReferenceException() { logInfo("[Firebase]: TestNullReferenceException() @ テスト用の例外発生"); }
};
