/*
 * Opens the platform and registers the components on construction, then loads the first scene in
 * start(), steps the engine while in the foreground, and pauses it before quitting.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "shell/MainEngine.h"

Game::Game(Platform::Options options)
{
    Platform::get().open(std::move(options));
    registerAllComponents(Engine::system<Registry>());
}

void Game::start()
{
    MainEngine::Instance();
    Scenes::get().loadNow("FirstScene");
}

void Game::step()
{
    if (!m_inBackground)
        m_engine.step();
}

void Game::setInBackground(bool inBackground)
{
    // Repeating the current state does nothing, so pauses and resumes of the engine alternate.
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    Input::get().cancel();
    inBackground ? m_engine.pause() : m_engine.resume();
}

void Game::close()
{
    setInBackground(true);
    m_engine.quit();
}
