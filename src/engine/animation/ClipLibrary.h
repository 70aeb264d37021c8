// Every clip and state machine of content/scenes/clips, read on first use.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/StateMachine.h"
#include "engine/scene/Engine.h"

#include <map>

class ClipLibrary : public System {
public:
    static ClipLibrary& get() { return Engine::system<ClipLibrary>(); }

    // An unknown name is a fault.
    const Clip& clip(std::string_view name);
    const StateMachine& machine(std::string_view name);

    void add(const std::vector<Markup>& files); // <clips> elements; a machine may use a clip of any of them

private:
    void load();

    std::map<std::string, Clip, std::less<>> m_clips;
    std::map<std::string, StateMachine, std::less<>> m_machines;
    bool m_loaded = false;
};
