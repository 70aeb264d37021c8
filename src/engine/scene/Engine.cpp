/*
 * Drives the game one step at a time and controls when game code runs and when objects die. A step
 * runs the systems phase by phase in the order they were made, with the component hooks between
 * phases, and then releases what was destroyed. Hooks and systems are called through guard, so an
 * ordinary fault is recorded and the step goes on, while a fatal one is kept and thrown at the end
 * of the step. Many loops here go by index because the code they call may lengthen the list.
 */
#include "engine/scene/Engine.h"

#include "base/Log.h"

namespace {

Engine* current = nullptr;
constexpr size_t mostFaultsKept = 1000;

// Searches depth first, a parent before its children. A hidden node ends the search of its whole
// branch.
Node* findTagged(Node& node, std::string_view tag)
{
    if (!node.isVisible())
        return nullptr;
    if (node.tag() == tag)
        return &node;
    for (Node* child : node.children()) {
        if (Node* found = findTagged(*child, tag))
            return found;
    }
    return nullptr;
}

} // namespace

int64_t Time::frame()
{
    return Engine::get().m_frame;
}

float Time::now()
{
    // Divides in double and rounds once at the end, since a float cannot hold every whole frame
    // number above 16,777,216.
    return float(double(frame()) / stepsPerSecond);
}

// The allowance keeps 0.1f, which lies just above six steps, from taking seven.
int Time::stepsIn(float seconds)
{
    // Clamping comes before the cast because a double outside the range of int has no defined
    // conversion. A negative time gives 0 steps.
    return int(std::clamp(std::ceil(double(seconds) * stepsPerSecond - 0.01), 0.0, 1e9));
}

Engine::Engine()
{
    if (current)
        fail("an engine is running already");
    current = this;
    Node& kept = Node::create("(kept)");
    m_sceneRoot = &Node::create("(scene)");
    m_keptRoot = &kept;
}

Engine::~Engine()
{
    // Scene nodes go first, then the kept ones, then the systems, so onDestroyed hooks can still
    // use systems. `current` is cleared last because those hooks and destructors may call get().
    clearScene();
    m_keptRoot->destroy();
    releaseDestroyed();
    m_sceneRoot->destroy();
    releaseDestroyed();
    while (!m_systemOrder.empty()) {
        const size_t newest = m_systemOrder.back();
        // The slot is off the order and empty before the destructor runs. A system first made by
        // that destructor joins the order and is destroyed on a later turn.
        m_systemOrder.pop_back();
        const std::unique_ptr<System> last = std::move(m_systemSlots[newest]);
    }
    current = nullptr;
}

Engine& Engine::get()
{
    if (!current)
        fail("no engine is running");
    return *current;
}

size_t Engine::nextSystemSlot()
{
    // One count for the whole process: a system type keeps its slot number even when another
    // engine is made later.
    static size_t count = 0;
    return count++;
}

std::unique_ptr<System>* Engine::systemAt(size_t slot)
{
    if (slot >= m_systemSlots.size())
        m_systemSlots.resize(slot + 1);
    return &m_systemSlots[slot];
}

System& Engine::adopt(size_t slot, std::unique_ptr<System> system)
{
    // Runs after the system's constructor, so any system made by that constructor comes earlier in
    // the order and is destroyed later. The slot is looked up afresh because such a nested call
    // may have resized the vector.
    m_systemOrder.push_back(slot);
    return *(*systemAt(slot) = std::move(system));
}

void Engine::step()
{
    if (isPaused()) {
        runPhase(System::Phase::Input);
        runPhase(System::Phase::Paused);
    } else {
        advance();
    }
    releaseDestroyed();
    rethrowFatalError();
}

void Engine::advance()
{
    using enum System::Phase;
    ++m_frame;
    runPhase(Input);
    runStartedHooks();
    runPhase(Physics);
    runUpdateHooks();
    for (const System::Phase phase : {Tweens, Clips, Routines, Layout, EndOfFrame})
        runPhase(phase);

    // The entry is copied out because destroying a node may add to this list and move its storage.
    // An entry for frame 120 falls due in the step that raises m_frame to 120.
    for (size_t i = 0; i < m_doomed.size(); ++i) {
        if (const auto [frame, node] = m_doomed[i]; node && frame <= m_frame)
            node->destroy();
    }
    std::erase_if(m_doomed, [](const auto& entry) { return !entry.second; });
}

void Engine::runPhase(System::Phase phase)
{
    for (size_t i = 0; i < m_systemOrder.size(); ++i)
        guard("an engine system", nullptr, [&] { m_systemSlots[m_systemOrder[i]]->step(phase); });
}

void Engine::runStartedHooks()
{
    for (size_t i = 0; i < m_toStart.size(); ++i) {
        // One that is inactive by now is dropped unstarted; refreshActivity queues it again when
        // it becomes active.
        Component* component = m_toStart[i].get();
        if (component && component->m_active && !std::exchange(component->m_started, true))
            guard("onStarted", component, [&] { component->onStarted(); });
    }
    m_toStart.clear();
}

// Most components have no update hook: the default one takes them off the list.
void Engine::runUpdateHooks()
{
    for (size_t i = 0; i < m_toUpdate.size(); ++i) {
        Component* component = m_toUpdate[i].get();
        // A component enabled during the updates of frame 10 is not started yet, so both its
        // onStarted and its first onUpdate come in frame 11.
        if (component && component->m_active && component->m_started)
            guard("onUpdate", component, [&] { component->onUpdate(); });
    }
    std::erase_if(m_toUpdate, [](const Ref<Component>& component) {
        // The test also stores its result in m_listedForUpdate, so the flag matches the list and
        // refreshActivity can list the component again later.
        return !component || !(component->m_listedForUpdate = component->m_active && component->m_updates);
    });
}

void Engine::releaseDestroyed()
{
    // Every hook runs before any reference goes dead, and hooks may destroy more.
    const auto tell = [](Component* component) {
        // A component can be reached more than once, through its own entry and through a destroyed
        // node above it; m_released keeps onDestroyed to one call.
        if (!std::exchange(component->m_released, true))
            guard("onDestroyed", component, [&] { component->onDestroyed(); });
    };
    for (size_t nodes = 0, components = 0;
         nodes < m_destroyedNodes.size() || components < m_destroyedComponents.size();) {
        if (components < m_destroyedComponents.size())
            tell(m_destroyedComponents[components++]);
        else
            std::ranges::for_each(m_destroyedNodes[nodes++]->componentsBelow(Node::Search::All), tell);
    }
    for (Component* component : std::exchange(m_destroyedComponents, {}))
        component->release();
    for (Node* node : std::exchange(m_destroyedNodes, {}))
        node->release();
}

void Engine::clearScene()
{
    m_sceneRoot->destroyChildren();
    releaseDestroyed();
}

std::vector<Ref<Component>> Engine::visibleComponents() const
{
    std::vector<Ref<Component>> all;
    for (const Node* root : {m_keptRoot, m_sceneRoot}) {
        for (Component* component : root->componentsBelow(Node::Search::Visible))
            all.emplace_back(component);
    }
    return all;
}

void Engine::pause()
{
    // The count changes before the hooks run, so isPaused() already gives the new state inside
    // onPaused.
    if (m_pauses++ == 0)
        announcePause(true);
}

void Engine::resume()
{
    if (--m_pauses == 0)
        announcePause(false);
}

void Engine::announcePause(bool paused)
{
    for (const Ref<Component>& component : visibleComponents())
        guard("onPaused", component.get(), [&] { component->onPaused(paused); });
}

void Engine::quit()
{
    for (const Ref<Component>& component : visibleComponents())
        guard("onQuit", component.get(), [&] { component->onQuit(); });
}

Node* Engine::findWithTag(std::string_view tag) const
{
    Node* kept = findTagged(*m_keptRoot, tag);
    return kept ? kept : findTagged(*m_sceneRoot, tag);
}

void Engine::reportFault(const char* where, const Component* component)
{
    try {
        // Throws the exception being handled again, to sort it by type; this needs an active catch
        // block. Only the first fatal error is kept.
        throw;
    } catch (const FatalError&) {
        if (!m_fatalError)
            m_fatalError = std::current_exception();
    } catch (const std::exception& error) {
        if (m_fatalError)
            return; // it follows from that one, which is about to end the program
        std::string line = fmt::format("Fault in {}", where);
        if (component)
            line += fmt::format(" of {} at {}", component->typeName(),
                                component->m_node ? component->m_node->path() : "a dead node");
        line += fmt::format(": {}", error.what());
        // Past the limit a fault is neither logged nor kept, until takeFaults empties the list.
        if (m_faults.size() < mostFaultsKept) {
            writeLog(LogLevel::Error, line);
            m_faults.push_back(std::move(line));
        }
    }
}

void Engine::rethrowFatalError()
{
    // The member is emptied before the throw, so the same error is not thrown again by the next
    // step.
    if (m_fatalError)
        std::rethrow_exception(std::exchange(m_fatalError, nullptr));
}
