#include "shell/SceneTemplate.h"

#include "base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "shell/MainEngine.h"
#include "shell/SceneController.h"

namespace {

float tallScreenShift()
{
    constexpr float furthest = 80;
    return std::clamp((Screen::get().stageSize().y - MainEngine::stageHeight) / 2, 0.0f, furthest);
}

} // namespace

void SceneTemplate::declare(Fields& fields)
{
    FIELD(adLayer);
}

void SceneTemplate::onCreated()
{
    SceneController::Instance().currentScene = this;
}

void SceneTemplate::_start()
{
    logInfo("[SceneTemplate]: _start() @ {}", name());
    adjY = tallScreenShift();
    if (std::exchange(m_followsScreen, true))
        return;
    MainEngine::Instance().r_screenHeight.subscribe(*this, [this] { followScreen(); });
    MainEngine::Instance().r_screenWidth.subscribe(*this, [this] { followScreen(); });
}

void SceneTemplate::followScreen()
{
    if (const float before = std::exchange(adjY, tallScreenShift()); before != adjY)
        onAdjYChanged(adjY - before);
}
