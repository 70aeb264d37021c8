// Replaces the present scene by another, read from content/scenes/<name>.xml.
#pragma once

#include "engine/scene/Engine.h"

struct Markup;

class Scenes : public System {
public:
    static Scenes& get() { return Engine::system<Scenes>(); }

    // Destroys the old scene, builds the new one, and runs its created hooks, then its started hooks.
    // Not from inside a step: there, use beginLoad.
    void loadNow(const std::string& name);
    void loadNow(const std::string& name, const Markup& scene);

    // The switch happens at the start of a later step. Unless allowed, the load holds at 0.9.
    void beginLoad(const std::string& name, bool allowed = true);
    void allowSwitch() { m_allowed = true; }
    bool isLoading() const { return !m_pending.empty(); }
    float progress() const { return isLoading() ? m_progress : 1; }

    const std::string& current() const { return m_current; }

    void step(Phase phase) override;

private:
    std::string m_current, m_pending;
    float m_progress = 0;
    bool m_allowed = true;
};
