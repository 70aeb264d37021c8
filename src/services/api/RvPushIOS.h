// Push registration. This platform has no push service, so it only reports that it has finished.
#pragma once

#include "engine/scene/Component.h"

class RvPushIOS : public Component {
public:
    bool isCompleted = false;

    void RequestAuthorization();
    void ServerRegisterRequest(const std::string& token); // for a platform that has a token; tried once

private:
    void complete();
};
