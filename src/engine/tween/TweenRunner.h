// Advances the running tweens, in the order in which they were made.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/tween/TweenState.h"

class TweenRunner : public System {
public:
    static TweenRunner& get() { return Engine::system<TweenRunner>(); }
    ~TweenRunner() override { killAll(); }

    std::shared_ptr<TweenState> add(Object& target);
    void kill(const Object& target);
    void killAll();

    void step(Phase phase) override;

private:
    void advance(size_t index);
    void overruleEarlier(size_t index);

    std::vector<std::shared_ptr<TweenState>> m_tweens;
};
