// Install attribution, which starts only if the server switches it on and connects once the advertising id is known.
#pragma once

#include "engine/scene/Singleton.h"
#include "platform/Attribution.h"

class ApiHelper;

class MyTenjin : public Singleton<MyTenjin> {
public:
    void Connect();
    const std::optional<Attribution>& attribution() const { return _instance; }

private:
    void onStarted() override;
    void onSwitchAnswer(const std::string& answer);
    void Init();

    Ref<ApiHelper> _apiHelper;
    std::optional<Attribution> _instance;
    bool _isConnect = false;
};
