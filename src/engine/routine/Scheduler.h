// Keeps the started routines and resumes those whose wait is over. Game code goes through Component::start.
#pragma once

#include "engine/scene/Engine.h"

class Scheduler : public System {
public:
    ~Scheduler() override;

    RoutineHandle start(Component& host, Routine routine);
    void step(Phase phase) override;

private:
    friend class Routine;
    friend class RoutineHandle;
    friend struct Wait;

    static RoutineState& running();
    void resume(std::shared_ptr<RoutineState> routine);
    void finish(RoutineState& routine);
    bool isDue(RoutineState& routine);

    std::vector<std::shared_ptr<RoutineState>> m_routines; // in start order
    std::shared_ptr<RoutineState> m_running;
};
