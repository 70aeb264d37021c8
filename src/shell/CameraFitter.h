// Keeps the stage's width in view of the camera on its node: a taller screen shows more above and below.
#pragma once

#include "engine/scene/Component.h"

class CameraFitter : public Component {
private:
    void onStarted() override;
    void fit();

    float m_stageHalfHeight = 0; // the camera's own, on a screen of the stage's shape
};
