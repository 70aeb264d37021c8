// Behaviour attached to a node. Subclasses override the hooks they need and declare the fields that scenes may set.
#pragma once

#include "base/Fault.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"

class Fields;

class Component : public Object {
public:
    Node& node() const;
    const std::string& name() const { return node().name(); }
    std::string typeName() const;

    bool isEnabled() const { return m_enabled; } // its own switch; switching it off does not end its routines
    void setEnabled(bool enabled);
    bool isActive() const { return m_active; } // enabled, on a visible node
    void destroy();                            // this component only

    // Runs the routine at once, up to its first wait. Hiding or destroying this component's node ends it for good.
    // On a node that is not visible it logs a warning and runs nothing.
    RoutineHandle start(Routine routine);
    RoutineHandle after(float seconds, std::function<void()> action); // a routine that waits, then calls
    void stopAllRoutines();

    // Names the fields and handlers that scene files may use (Fields.h). Call the base class's first.
    virtual void declare(Fields&) {}

protected:
    // A fault inside a hook ends only that call.
    virtual void onCreated() {} // once its references are bound, even when hidden
    // Asked just before onCreated: a copy that says yes destroys its node instead of being created.
    virtual bool isSpareCopy() { return false; }
    virtual void onEnabled() {}                    // each time it becomes active
    virtual void onStarted() {}                    // once, before its first update
    virtual void onUpdate() { m_updates = false; } // each step while active; never call this one from an override
    virtual void onDisabled() {}                   // each time it stops being active, and before onDestroyed
    virtual void onPaused(bool /*paused*/) {}      // the app went to the background, or came back
    virtual void onQuit() {}
    virtual void onDestroyed() {}

    Node* attachedNode() const { return m_node.get(); } // null before it is attached, or once its node is gone

    // The node's world transform or rectangle changed. After the first call there is no other until somebody has read
    // node().world() again. Only note the fact here: the tree is in the middle of a change.
    virtual void onMoved() {}

private:
    friend class Engine;
    friend class Node;
    friend class Scheduler;

    void runCreatedHook();
    void refreshActivity();
    void release();

    std::shared_ptr<Component> m_self;
    Ref<Node> m_node;
    std::vector<RoutineHandle> m_routines;
    bool m_enabled = true, m_active = false, m_created = false, m_started = false, m_destroyed = false;
    bool m_updates = true, m_listedForUpdate = false, m_released = false;
};
