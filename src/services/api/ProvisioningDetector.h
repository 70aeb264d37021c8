// Whether the build may register for pushes as a production app. An Android build never does.
#pragma once

#include "base/Log.h"

struct ProvisioningDetector {
    static bool checkProvisioningIsProduction()
    {
        logInfo("ProvisioningDetector.checkProvisioningIsProduction()");
        return false;
    }
};
