#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr float longestStride = 0.06f; // short enough that nothing is ever stepped over
constexpr float mostStrides = 200;
constexpr float cornerRadius = 0.12f; // a box with round corners slips round things where a sharp one would catch
constexpr float slack = 0.001f;       // an overlap that counts as resting against
constexpr float strongestPush = 0.1f; // a body that starts inside a solid is eased out, not thrown
constexpr int pushesPerStride = 6;
constexpr float embedded = 0.02f;

} // namespace

void Body::onCreated()
{
    PhysicsWorld::get().add(*this);
    for (Collider* collider : node().findAll<Collider>(Node::Search::All))
        collider->reshape();
}

std::vector<Convex> Body::solidShapes()
{
    std::vector<Convex> shapes;
    for (const Collider* collider : PhysicsWorld::get().collidersOf(*this)) {
        if (!collider->isTrigger())
            shapes.push_back(collider->convex()->rounded(cornerRadius));
    }
    return shapes;
}

Push Body::deepestPush(const std::vector<Convex>& shapes, Vec2 shift)
{
    Push deepest;
    for (const Convex& unmoved : shapes) {
        const Convex shape = unmoved.moved(shift);
        PhysicsWorld::get().anyNear(shape.bounds(), [&](Collider& other) {
            const Push push = other.blocks() ? other.pushOut(shape) : Push();
            if (push.depth > deepest.depth)
                deepest = push;
            return false;
        });
    }
    return deepest;
}

// How far the solids turn the body aside on that way. Always giving way to the deepest overlap first is what keeps it
// from catching on the joints between pieces of a wall.
Vec2 Body::deflection(Vec2 travel)
{
    const std::vector<Convex> shapes = solidShapes();
    const int strides = int(std::clamp(std::ceil(glm::length(travel) / longestStride), 1.0f, mostStrides));
    const Vec2 stride = travel / float(strides);
    Vec2 aside(0);
    for (int i = 1; i <= strides; ++i) {
        const Vec2 straight = stride * float(i), asideBefore = aside;
        Push push = deepestPush(shapes, straight + aside);
        for (int n = 0; n < pushesPerStride && push.depth > slack; ++n) {
            aside += push.direction * std::min(push.depth, strongestPush);
            push = deepestPush(shapes, straight + aside);
        }
        // Wedged in a gap that is too narrow: take the stride back, or it would be squeezed through in time.
        // The same for one that loses ground, or it would shiver in a corner.
        const bool fails = push.depth > embedded / 2 || glm::dot(stride + aside - asideBefore, stride) < 0;
        if (fails && deepestPush(shapes, straight - stride + asideBefore).depth < embedded)
            aside = asideBefore - stride;
    }
    return aside;
}

void Body::move()
{
    const std::optional<Vec2> destination = std::exchange(m_destination, std::nullopt);
    if (!isActive() || (!destination && m_velocity == Vec2(0)))
        return;
    const Vec2 from = node().position();
    const Vec2 to = destination.value_or(from + m_velocity * Time::delta);
    node().setPosition(to + deflection(to - from));
}

bool Body::fitsAt(Vec2 position)
{
    return std::ranges::none_of(solidShapes(), [shift = position - node().position()](const Convex& solid) {
        Convex shape = solid.moved(shift);
        shape.radius = std::max(shape.radius - embedded, 0.0f); // it fits where it has come to rest against a wall
        return physics::isBlocked(shape);
    });
}

std::vector<Body::Touch> Body::findTouches()
{
    if (!isActive())
        return {};
    std::vector<Collider*> met;
    for (const Collider* own : PhysicsWorld::get().collidersOf(*this)) {
        PhysicsWorld::get().anyNear(own->m_bounds, [&](Collider& other) {
            const bool felt =
                other.body() != this && (own->isTrigger() || other.isTrigger()) && own->feels(other.tag());
            if (felt && std::ranges::count(met, &other) == 0 && other.overlaps(*own->convex()))
                met.push_back(&other);
            return false;
        });
    }
    PhysicsWorld::sortByAge(met);
    std::vector<Touch> touches;
    for (Collider* collider : met) {
        if (!includes(touches, collider->node()))
            touches.push_back({collider->node(), collider});
    }
    return touches;
}

bool Body::includes(const std::vector<Touch>& touches, const Node& node)
{
    return std::ranges::any_of(touches, [&](const Touch& touch) { return touch.node == &node; });
}

bool Body::isTouching(const Node& other) const
{
    return includes(m_touches, other);
}

void Body::reportTouches()
{
    const auto tell = [this](Event<Node&>& event, Node& other) {
        Engine::guard("a trigger", this, [&] { event.raise(other); });
    };
    const std::vector<Touch> present = findTouches();
    for (const Touch& touch : std::exchange(m_touches, {})) {
        if (touch.node && includes(present, *touch.node))
            m_touches.push_back(touch);
        else if (touch.node && !touch.node->isDestroyed())
            tell(exited, *touch.node);
    }
    for (const Touch& touch : present) {
        if (!touch.collider->isActive()) // an earlier handler has hidden it
            continue;
        if (isTouching(*touch.node)) {
            tell(stayed, *touch.node);
            continue;
        }
        m_touches.push_back(touch);
        tell(entered, *touch.node);
    }
}
