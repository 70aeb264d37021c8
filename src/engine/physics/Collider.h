// A shape on a node that queries find and bodies meet: solid, or with trigger="true" only felt.
// It follows its node, and is out of the world while hidden or switched off.
#pragma once

#include "engine/physics/Convex.h"
#include "engine/scene/Component.h"

class Body;

class Collider : public Component {
public:
    Collider();

    const std::string& tag() const { return node().tag(); }
    bool isTrigger() const { return m_trigger; }
    void setTrigger(bool trigger) { m_trigger = trigger; }
    Vec2 offset() const { return m_offset; }
    void setOffset(Vec2 offset);

    // In the world. These answer for a hidden collider too.
    Rect bounds();
    bool touches(const Convex& shape);
    bool touches(Vec2 centre, float radius = 0) { return touches(Convex::circle(centre, radius)); }
    Body* body();                                   // the one that carries it, or null
    bool blocks() { return !m_trigger && !body(); } // bodies pass through each other
    // Whether its body meets a trigger of that tag through it: only those in `feels` when it lists any, and none in
    // `ignores`.
    bool feels(const std::string& tag) const;

    void declare(Fields& fields) override;

protected:
    // An override of any of these calls this class's too.
    void onEnabled() override;
    void onDisabled() override;
    void onMoved() override { reshape(); }

    void reshape(); // call it when the shape has changed

    // Works out the shape in the world, and gives its bounds. The others are asked only after it.
    virtual Rect place(const Affine& toWorld) = 0;
    virtual bool overlaps(const Convex& shape) const = 0;
    virtual Push pushOut(const Convex& shape) const = 0;
    virtual const Convex* convex() const { return nullptr; } // only these can be part of a body

private:
    friend class Body;
    friend class PhysicsWorld;
    static constexpr int noProxy = -1;

    void refresh();

    Vec2 m_offset{0};
    bool m_trigger = false;
    std::vector<std::string> m_feels, m_ignores;
    Rect m_bounds;
    Ref<Body> m_body;
    int m_serial;
    int m_proxy = noProxy;
    bool m_stale = true, m_queued = false;
};
