// One run of the game, with or without a window: the engine, the platform, and the life cycle between them.
#pragma once

#include "platform/Platform.h"
#include "platform/Window.h"

class Game final : public Application {
public:
    explicit Game(Platform::Options options);

    void start(); // makes the root object and loads the first scene
    void step() override;
    void setInBackground(bool inBackground) override;
    // Most play is saved only on the way to the background, so closing goes there first.
    void close();

    Engine& engine() { return m_engine; }

private:
    Engine m_engine;
    bool m_inBackground = false;
};
