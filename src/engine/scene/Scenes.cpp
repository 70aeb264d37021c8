/*
 * Replaces the running scene, at once through loadNow or in an Input phase after beginLoad, if
 * that is allowed.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/loader/SceneBuilder.h"

void Scenes::loadNow(const std::string& name)
{
    loadNow(name, Markup::load("scenes/" + name + ".xml"));
}

void Scenes::loadNow(const std::string& name, const Markup& scene)
{
    Engine& engine = Engine::get();
    engine.clearScene();
    m_current = name;
    SceneBuilder::buildScene(scene);
    engine.runStartedHooks();
    engine.rethrowFatalError();
}

void Scenes::beginLoad(const std::string& name, bool allowed)
{
    m_pending = name;
    m_allowed = allowed;
    m_progress = 0;
}

void Scenes::step(Phase phase)
{
    if (phase != Phase::Input || !isLoading())
        return;
    m_progress = 0.9f;
    // The pending name is emptied before the load starts, so a beginLoad made during it is kept.
    if (m_allowed)
        loadNow(std::exchange(m_pending, {}));
}
