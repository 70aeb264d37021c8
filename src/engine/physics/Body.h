// Moves its node, sliding along solids, and reports what it touches. Its shape is every active collider at or below it.
// Solids push back only while it moves itself: setting or tweening the node's position goes through anything.
#pragma once

#include "engine/physics/Convex.h"
#include "engine/scene/Event.h"

#include <optional>

class Collider;

class Body : public Component {
public:
    Vec2 velocity() const { return m_velocity; }
    void setVelocity(Vec2 velocity) { m_velocity = velocity; } // units a second; it persists
    void moveTo(Vec2 position) { m_destination = position; }   // in the next step, in place of the velocity

    // Whether its solid colliders, as they are now, would be clear of every solid with the node at that position.
    bool fitsAt(Vec2 position);
    bool isTouching(const Node& other) const; // as of the last step

    // Raised after the step's moves, exits first, when the body as a whole begins or ends an overlap with a node's
    // colliders and one of the two sides is a trigger. A node that is destroyed gives no exit.
    Event<Node&> entered, stayed, exited;

private:
    friend class PhysicsWorld;
    struct Touch {
        Ref<Node> node;
        Ref<Collider> collider;
    };

    void onCreated() override;
    void move();
    void reportTouches();
    std::vector<Touch> findTouches();
    std::vector<Convex> solidShapes();
    Vec2 deflection(Vec2 travel);
    static bool includes(const std::vector<Touch>& touches, const Node& node);
    static Push deepestPush(const std::vector<Convex>& shapes, Vec2 shift);

    Vec2 m_velocity{0};
    std::optional<Vec2> m_destination;
    std::vector<Touch> m_touches;
};
