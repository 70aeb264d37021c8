// Owns the node tree and the systems, and advances them a step at a time. There is one at a time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

// An engine service with per-step work or shared state. It is made on first use and outlives every node.
class System {
public:
    // In the order of a step. Started hooks run after Input, update hooks after Physics, destruction after EndOfFrame.
    // A step of a paused engine has only Input and Paused.
    enum class Phase { Input, Physics, Tweens, Clips, Routines, Layout, EndOfFrame, Paused };

    virtual ~System() = default;
    virtual void step(Phase) {}
};

class Engine {
public:
    Engine();
    ~Engine(); // destroys every node, then the systems
    static Engine& get();

    template <class T>
    static T& system()
    {
        static const size_t slot = nextSystemSlot();
        std::unique_ptr<System>* held = get().systemAt(slot);
        return static_cast<T&>(*held ? **held : get().adopt(slot, std::make_unique<T>()));
    }

    void step();
    // Pauses nest. The first and the last tell every component on a visible node; in between, time stands still.
    void pause();
    void resume();
    bool isPaused() const { return m_pauses > 0; }
    void quit(); // runs the onQuit hooks

    Node& sceneRoot() const { return *m_sceneRoot; }
    Node& keptRoot() const { return *m_keptRoot; } // what survives scene loads
    // These search both trees and skip hidden nodes.
    Node* findWithTag(std::string_view tag) const;
    template <class T>
    T* findFirst() const
    {
        T* kept = m_keptRoot->findFirst<T>();
        return kept ? kept : m_sceneRoot->findFirst<T>();
    }

    // Calls into game code. A fault is logged with `where` and the component, counted, and goes no further.
    template <class Call>
    static void guard(const char* where, const Component* component, Call&& call)
    {
        try {
            call();
        } catch (...) {
            get().reportFault(where, component);
        }
    }
    const std::vector<std::string>& faults() const { return m_faults; } // the first thousand
    std::vector<std::string> takeFaults() { return std::exchange(m_faults, {}); }

private:
    friend class Component;
    friend class Node;
    friend class Scenes;
    friend struct Time;

    static size_t nextSystemSlot();
    std::unique_ptr<System>* systemAt(size_t slot);
    System& adopt(size_t slot, std::unique_ptr<System> system);
    void reportFault(const char* where, const Component* component); // from a catch block
    void runPhase(System::Phase phase);
    void advance();
    void announcePause(bool paused);
    void runStartedHooks();
    void runUpdateHooks();
    void releaseDestroyed();
    void clearScene();
    void rethrowFatalError();
    std::vector<Ref<Component>> visibleComponents() const;

    Node* m_sceneRoot = nullptr;
    Node* m_keptRoot = nullptr;
    std::vector<std::unique_ptr<System>> m_systemSlots;
    std::vector<size_t> m_systemOrder;
    std::vector<Ref<Component>> m_toStart, m_toUpdate;
    std::vector<Node*> m_destroyedNodes;
    std::vector<Component*> m_destroyedComponents;
    std::vector<std::pair<int64_t, Ref<Node>>> m_doomed;
    std::vector<std::string> m_faults;
    std::exception_ptr m_fatalError;
    int64_t m_frame = 0;
    int m_pauses = 0;
};
