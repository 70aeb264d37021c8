/*
 * Rescales the camera whenever the screen's width or height changes.
 */
#include "shell/CameraFitter.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "shell/MainEngine.h"

void CameraFitter::onStarted()
{
    // Read once before the first fit, because fit() overwrites the camera's value and repeated
    // fits would otherwise multiply. A stage 1400 units high gives 1400 / 1120 = 1.25 times this
    // height.
    m_stageHalfHeight = node().get<Camera>().halfHeight();
    fit();
    MainEngine::Instance().r_screenHeight.subscribe(*this, [this] { fit(); });
    MainEngine::Instance().r_screenWidth.subscribe(*this, [this] { fit(); });
}

void CameraFitter::fit()
{
    node().get<Camera>().setHalfHeight(m_stageHalfHeight * Screen::get().stageSize().y / MainEngine::stageHeight);
}
