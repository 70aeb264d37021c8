// The tweens of each kind of value.
#include "engine/render/Drawable.h"
#include "engine/tween/Opacity.h"
#include "engine/tween/Route.h"
#include "engine/tween/TweenRunner.h"

namespace {

using Writer = TweenState::Writer;
using enum TweenState::Channel;

// A pair of numbers on a node.
struct Pair {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
    // One bit per axis lets tweens of x and of y run side by side; a pair that gives the same bit
    // twice counts as a single value.
    unsigned first, second; // their channels
};
// World, local and anchored position share X and Y, so a newer move can overrule an older one made
// in another space.
constexpr Pair worldPosition{&Node::position, &Node::setPosition, X, Y};
constexpr Pair localPosition{&Node::localPosition, &Node::setLocalPosition, X, Y};
constexpr Pair anchoredPosition{&Node::anchoredPosition, &Node::setAnchoredPosition, X, Y};
constexpr Pair localScale{&Node::scale, &Node::setScale, ScaleX, ScaleY};
constexpr Pair rectangleSize{&Node::size, &Node::setSize, Size, Size};

struct Angle {
    float (Node::*get)() const;
    void (Node::*set)(float);
};
constexpr Angle worldRotation{&Node::rotation, &Node::setRotation};
constexpr Angle localRotation{&Node::localRotation, &Node::setLocalRotation};

// A component stands for its node. For an object that is neither a component nor a node, the
// reference cast throws std::bad_cast.
Node& nodeOf(TweenTarget target)
{
    if (auto* component = dynamic_cast<Component*>(&target.object()))
        return component->node();
    return dynamic_cast<Node&>(target.object());
}

// `begin` and its writer run only while the target is alive, so they may hold it by plain reference.
Tween make(Object& target, unsigned channels, float seconds, std::function<Writer()> begin)
{
    const auto state = TweenRunner::get().add(target);
    state->channels = channels;
    state->duration = std::max(seconds, 0.0f);
    // Kept for the first showing: after a delay, or late in a sequence, the tween then starts from
    // the value found at that time.
    state->begin = std::move(begin);
    return Tween(state);
}

Tween changeBoth(TweenTarget target, Pair pair, Vec2 to, float seconds)
{
    Node& node = nodeOf(target);
    // Two stages: the outer function reads the start once, and the inner one writes with it at
    // each step. An eased t outside 0 to 1 carries the value past its ends, as mix does not clamp.
    return make(node, pair.first | pair.second, seconds, [=, &node]() -> Writer {
        return [=, &node, from = (node.*pair.get)()](float t) { (node.*pair.set)(glm::mix(from, to, t)); };
    });
}

Tween changeOne(TweenTarget target, Pair pair, int axis, float to, float seconds)
{
    Node& node = nodeOf(target);
    return make(node, axis == 0 ? pair.first : pair.second, seconds, [=, &node]() -> Writer {
        return [=, &node, from = (node.*pair.get)()[axis]](float t) {
            // Read afresh each time, so that another tween may change the other axis meanwhile.
            Vec2 value = (node.*pair.get)();
            value[axis] = glm::mix(from, to, t);
            (node.*pair.set)(value);
        };
    });
}

Tween follow(TweenTarget target, Pair position, Angle rotation, TweenPath way, float seconds)
{
    Node& node = nodeOf(target);
    // Worked out before `way` is moved into the closure below. Rotation is claimed only when
    // turning, so a separate spin can go with a plain path.
    const unsigned channels = X | Y | (way.turn ? Rotation : 0u);
    return make(node, channels, seconds, [=, &node, way = std::move(way)]() -> Writer {
        return [=, &node, route = Route((node.*position.get)(), way)](float t) {
            (node.*position.set)(route.pointAt(t));
            // The heading is that of the route itself, so on the way back of a yoyo the node still
            // faces forwards. Zero means no direction, and the rotation is then left as it is.
            const Vec2 heading = way.turn ? route.headingAt(t) : Vec2(0);
            // A heading of (0, 1) is 90 degrees; with a picture that points to 180 the node is set
            // to -90.
            if (heading != Vec2(0))
                (node.*rotation.set)(toDegrees(std::atan2(heading.y, heading.x)) - way.artHeading);
        };
    });
}

Tween hop(TweenTarget target, Pair position, Vec2 to, float height, int jumps, float seconds)
{
    Node& node = nodeOf(target);
    const auto begin = [=, &node]() -> Writer {
        return [=, &node, from = (node.*position.get)()](float t) {
            // Each jump is a parabola, 0 at its ends and `height` halfway. With 2 jumps, t = 0.25
            // gives arc 0.5 and the full height, and t = 0.5 gives arc 0 and no height. At t = 1
            // arc is 0 again, so it lands on `to`.
            const float arc = glm::fract(t * float(std::max(jumps, 1)));
            (node.*position.set)(glm::mix(from, to, t) + Vec2(0, 4 * height * arc * (1 - arc)));
        };
    };
    // An ease that is not linear would give the jumps unequal times.
    return make(node, X | Y, seconds, begin).ease(Ease::Linear);
}

Tween turn(TweenTarget target, Angle rotation, float to, float seconds)
{
    Node& node = nodeOf(target);
    return make(node, Rotation, seconds, [=, &node]() -> Writer {
        // Shifts the start by whole turns to within 180 degrees of `to`: from 10 to 350 the
        // difference of 340 becomes -20, so it runs from 370 down to 350.
        const float from = to - std::remainder(to - (node.*rotation.get)(), 360.0f);
        return [=, &node](float t) { (node.*rotation.set)(glm::mix(from, to, t)); };
    });
}

} // namespace

namespace tween {

Tween move(TweenTarget target, Vec2 to, float seconds)
{
    return changeBoth(target, worldPosition, to, seconds);
}

Tween moveX(TweenTarget target, float to, float seconds)
{
    return changeOne(target, worldPosition, 0, to, seconds);
}

Tween moveY(TweenTarget target, float to, float seconds)
{
    return changeOne(target, worldPosition, 1, to, seconds);
}

Tween moveLocal(TweenTarget target, Vec2 to, float seconds)
{
    return changeBoth(target, localPosition, to, seconds);
}

Tween moveLocalX(TweenTarget target, float to, float seconds)
{
    return changeOne(target, localPosition, 0, to, seconds);
}

Tween moveLocalY(TweenTarget target, float to, float seconds)
{
    return changeOne(target, localPosition, 1, to, seconds);
}

Tween moveAnchored(TweenTarget target, Vec2 to, float seconds)
{
    return changeBoth(target, anchoredPosition, to, seconds);
}

Tween moveAnchoredX(TweenTarget target, float to, float seconds)
{
    return changeOne(target, anchoredPosition, 0, to, seconds);
}

Tween moveAnchoredY(TweenTarget target, float to, float seconds)
{
    return changeOne(target, anchoredPosition, 1, to, seconds);
}

Tween path(TweenTarget target, TweenPath way, float seconds)
{
    return follow(target, worldPosition, worldRotation, std::move(way), seconds);
}

Tween pathLocal(TweenTarget target, TweenPath way, float seconds)
{
    return follow(target, localPosition, localRotation, std::move(way), seconds);
}

Tween jump(TweenTarget target, Vec2 to, float height, int jumps, float seconds)
{
    return hop(target, worldPosition, to, height, jumps, seconds);
}

Tween jumpLocal(TweenTarget target, Vec2 to, float height, int jumps, float seconds)
{
    return hop(target, localPosition, to, height, jumps, seconds);
}

Tween rotate(TweenTarget target, float degrees, float seconds)
{
    return turn(target, worldRotation, degrees, seconds);
}

Tween rotateLocal(TweenTarget target, float degrees, float seconds)
{
    return turn(target, localRotation, degrees, seconds);
}

Tween spin(TweenTarget target, float byDegrees, float seconds)
{
    Node& node = nodeOf(target);
    return make(node, Rotation, seconds, [=, &node]() -> Writer {
        // Nothing is wrapped here, so 720 makes two full turns. The start is read once, so each
        // loop begins from the same angle.
        return [=, &node, from = node.localRotation()](float t) { node.setLocalRotation(from + byDegrees * t); };
    });
}

Tween scale(TweenTarget target, Vec2 to, float seconds)
{
    return changeBoth(target, localScale, to, seconds);
}

Tween scale(TweenTarget target, float to, float seconds)
{
    return scale(target, Vec2(to), seconds);
}

Tween scaleX(TweenTarget target, float to, float seconds)
{
    return changeOne(target, localScale, 0, to, seconds);
}

Tween scaleY(TweenTarget target, float to, float seconds)
{
    return changeOne(target, localScale, 1, to, seconds);
}

Tween size(TweenTarget target, Vec2 to, float seconds)
{
    return changeBoth(target, rectangleSize, to, seconds);
}

Tween color(TweenTarget target, Color to, float seconds)
{
    // The drawable, not its node, becomes the target, so that a colour and a fade of the same one
    // meet in the Alpha channel.
    auto* given = dynamic_cast<Drawable*>(&target.object());
    Drawable& drawable = given ? *given : nodeOf(target).get<Drawable>();
    return make(drawable, Rgb | Alpha, seconds, [=, &drawable]() -> Writer {
        return [=, &drawable, from = drawable.color()](float t) {
            drawable.setColor({glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t),
                               glm::mix(from.a, to.a, t)});
        };
    });
}

Tween fade(TweenTarget target, float alpha, float seconds)
{
    // An object with its own alpha is taken as it is; otherwise its node is searched. The holder
    // found becomes the target, so the tween dies with it.
    Object* holder = opacity::isHolder(target.object()) ? &target.object() : opacity::holderOn(nodeOf(target));
    if (!holder)
        fail("{} has nothing to fade", nodeOf(target).path());
    return make(*holder, Alpha, seconds, [=]() -> Writer {
        return [=, from = opacity::of(*holder)](float t) { opacity::set(*holder, glm::mix(from, alpha, t)); };
    });
}

Tween value(TweenTarget owner, float from, float to, float seconds, std::function<void(float)> write)
{
    // Channels of 0 keep it out of all overruling, so several values of one owner run side by
    // side.
    return make(owner.object(), 0, seconds,
                [=, write = std::move(write)]() -> Writer { return [=](float t) { write(glm::mix(from, to, t)); }; });
}

} // namespace tween
