/*
 * Makes a scene object known to the scene controller at its creation and works out how far its
 * bars move on a tall screen. From the first _start on, a change of the screen size recomputes
 * that shift and passes the difference to the subclass.
 */
#include "shell/SceneTemplate.h"

#include "base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "shell/MainEngine.h"
#include "shell/SceneController.h"

namespace {

constexpr float furthestShift = 80;

float tallScreenShift()
{
    // Half of the extra height goes to each end: 100 units more than the design give 50, 200 give
    // the limit of 80, and a shorter stage gives 0.
    return std::clamp((Screen::get().stageSize().y - MainEngine::stageHeight) / 2, 0.0f, furthestShift);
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
    if ((Screen::get().stageSize().y - MainEngine::stageHeight) / 2 > furthestShift)
        logInfo("[SceneTemplate]: _start() @ adjY: {}", adjY);
    // _start can run more than once on the same object, and a second pair of subscriptions would
    // call followScreen twice for one change.
    if (std::exchange(m_followsScreen, true))
        return;
    MainEngine::Instance().r_screenHeight.subscribe(*this, [this] { followScreen(); });
    MainEngine::Instance().r_screenWidth.subscribe(*this, [this] { followScreen(); });
}

void SceneTemplate::followScreen()
{
    onScreenChanged();
    // adjY already holds the new value when the subclass is called. A shift from 50 to 80 is
    // passed on as 30.
    if (const float before = std::exchange(adjY, tallScreenShift()); before != adjY)
        onAdjYChanged(adjY - before);
}
