// Runs a state machine whose states play clips:  <Animator states="Walk"/>
// Hiding it or switching it off keeps the pose, forgets the triggers and returns it to its first state.
#pragma once

#include "engine/animation/ClipBinding.h"
#include "engine/animation/Playback.h"
#include "engine/animation/StateMachine.h"

#include <optional>

class Animator : public Playback {
public:
    // A trigger stays set until a state takes it. One that leads to the present state does not restart it.
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    void resetTriggers() { m_triggers.clear(); }

    float speed() const { return m_speed; }
    void setSpeed(float speed); // at 0 it writes nothing and takes no trigger, so code may pose the nodes
    void rebind();              // the first state, no triggers, and the pose that the scene gave

    const std::string& state() const;
    float normalizedTime() const; // in lengths of the state's clip, counting on through loops; 0 without a clip

    void declare(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    bool isBusy() const override;
    void advance() override;
    void settle() override;

    const StateMachine& machine() const;
    void bindClips();
    bool takeTrigger();
    void enter(int state);
    void reset();

    StateMachineRef m_machine;
    std::vector<std::optional<ClipBinding>> m_bindings; // by state
    std::vector<std::string> m_triggers;
    int m_state = 0;
    double m_time = 0;
    float m_speed = 1;
    bool m_ended = false;
};
