/*
 * Creates the root object by asking for its instance, then waits for any fade to end, because
 * toScene drops requests made during one.
 */
#include "shell/PreTitleScene.h"

#include "engine/scene/Fields.h"
#include "shell/MainEngine.h"
#include "shell/SceneController.h"
#include "shell/loading/FadeManager.h"

void PreTitleScene::declare(Fields& fields)
{
    FIELD(StartScene);
}

Routine PreTitleScene::leave()
{
    MainEngine::Instance();
    co_await nextFrame();
    co_await until([] { return !FadeManager::Instance().isFading(); });
    SceneController::Instance().toScene(StartScene);
}
