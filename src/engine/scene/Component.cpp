/*
 * Moves a component through its life: created, active or not, destroyed, released. Changes of
 * state meet in refreshActivity, which alone sets m_active, runs the enable and disable hooks and
 * queues the component for the engine's start and update passes.
 */
#include "engine/scene/Component.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/Registry.h"

namespace {

// Both parameters are taken by value, so the coroutine keeps its own copies across the wait;
// references could dangle by then.
Routine callLater(float delay, std::function<void()> action)
{
    co_await seconds(delay);
    action();
}

} // namespace

Node& Component::node() const
{
    return *m_node;
}

std::string Component::typeName() const
{
    return ::typeName(typeid(*this));
}

void Component::setEnabled(bool enabled)
{
    m_enabled = enabled;
    refreshActivity();
}

void Component::destroy()
{
    if (m_destroyed || !m_node || m_node->isDestroyed())
        return;
    // Set before the hooks can run: a nested destroy() returns early, and refreshActivity sees an
    // inactive component and runs onDisabled while the node is still attached.
    m_destroyed = true;
    stopAllRoutines();
    refreshActivity();
    std::erase(m_node->m_components, this);
    Engine::get().m_destroyedComponents.push_back(this);
}

RoutineHandle Component::start(Routine routine)
{
    return Engine::system<Scheduler>().start(*this, std::move(routine));
}

RoutineHandle Component::after(float seconds, std::function<void()> action)
{
    return start(callLater(seconds, std::move(action)));
}

void Component::stopAllRoutines()
{
    for (const RoutineHandle& routine : std::exchange(m_routines, {}))
        routine.stop();
}

void Component::runCreatedHook()
{
    if (std::exchange(m_created, true) || m_destroyed || m_node->isDestroyed())
        return;
    if (isSpareCopy())
        return m_node->destroy();
    Engine::guard("onCreated", this, [this] { onCreated(); });
}

void Component::refreshActivity()
{
    const bool active = m_created && m_enabled && !m_destroyed && m_node && m_node->isVisible();
    if (m_active == active)
        return;
    m_active = active;
    if (!active)
        return Engine::guard("onDisabled", this, [this] { onDisabled(); });

    Engine& engine = Engine::get();
    // Hiding and showing again before the start pass queues it twice; m_started keeps onStarted to
    // one call. The update list uses m_listedForUpdate against duplicates.
    if (!m_started)
        engine.m_toStart.emplace_back(this);
    if (m_updates && !std::exchange(m_listedForUpdate, true))
        engine.m_toUpdate.emplace_back(this);
    Engine::guard("onEnabled", this, [this] { onEnabled(); });
}

void Component::release()
{
    markGone();
    // The local holds the reference until the function ends, so `this` may be deleted on return
    // and must not be used after.
    const std::shared_ptr<Component> last = std::move(m_self);
}
