// A fixture with a bare engine: scenes from a string, steps by hand, and a failure for any fault not taken.
#pragma once

#include "engine/Components.h"
#include "engine/assets/Markup.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

class EngineTest : public testing::Test {
protected:
    EngineTest() { registerEngineComponents(registry()); }
    void TearDown() override { EXPECT_THAT(engine.faults(), testing::IsEmpty()); }

    static Registry& registry() { return Engine::system<Registry>(); }
    static void load(const std::string& nodes)
    {
        Scenes::get().loadNow("Test", Markup::parse("<scene>" + nodes + "</scene>", "test.xml"));
    }
    Node& at(std::string_view path) const { return engine.sceneRoot().child(path); }

    void step(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            engine.step();
    }
    void run(float seconds) { step(Time::stepsIn(seconds)); }

    Engine engine;
};
