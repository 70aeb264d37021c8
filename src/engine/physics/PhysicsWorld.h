// Keeps the active colliders in a tree of bounds, and steps the bodies. Game code asks through Physics.h.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"

class b2DynamicTree;

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& get() { return Engine::system<PhysicsWorld>(); }

    int nextSerial() { return ++m_serial; }
    void noteChange(Collider& collider);
    void remove(Collider& collider);
    void add(Body& body);

    Body* carrierOf(const Node& node) const;
    std::vector<Collider*> collidersOf(const Body& body);
    // Visits, in no useful order, the colliders whose bounds meet the rectangle, until a visit returns true.
    bool anyNear(const Rect& rect, const std::function<bool(Collider&)>& visit);
    static void sortByAge(std::vector<Collider*>& colliders);

    void step(Phase phase) override;

private:
    void applyChanges();

    std::unique_ptr<b2DynamicTree> m_tree;
    std::vector<Ref<Collider>> m_changed;
    std::vector<Collider*> m_carried; // the active ones that belong to a body
    std::vector<Ref<Body>> m_bodies;
    int m_serial = 0;
};
