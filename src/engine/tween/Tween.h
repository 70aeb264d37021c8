// Tweens change a value over time:  tween::moveLocalY(m_Chest, 320, 1).ease(Ease::OutBounce).onComplete(...);
// One runs as soon as it is made, goes on while its target is hidden and dies with it (docs/engine-motion.md).
#pragma once

#include "base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

#include <vector>

struct TweenState;

// A node or a component, given by reference, pointer or Ref. One that is gone is a fault.
class TweenTarget {
public:
    TweenTarget(Object& object) : m_object(&object) {}
    TweenTarget(Object* object) : m_object(object) {}
    TweenTarget(const RefBase& reference) : m_object(reference.object()) {}
    Object& object() const;

private:
    Object* m_object;
};

// A handle. Copies refer to the same tween, dropping it stops nothing, and an empty or finished one is harmless.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state);

    // Settings, to be chained on before the first step.
    Tween ease(Ease ease) const; // OutQuad unless set; Linear for a sequence
    Tween delay(float seconds) const;
    Tween loop(int times = forever) const; // each time from the start
    Tween yoyo(int legs = forever) const;  // there and back; 2 legs end where it began
    Tween link(TweenTarget owner) const;   // it dies with this one too
    Tween onComplete(std::function<void()> action) const;

    void kill() const; // stops where it is, and fires no completion
    bool isRunning() const;
    Wait operator co_await() const; // until it has ended, in whatever way

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> m_state;
};

// Tweens and calls on one time line. It takes over the tweens that it is given.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence append(const Tween& tween) const; // after everything so far
    Sequence join(const Tween& tween) const;   // together with the last thing appended
    Sequence insert(float at, const Tween& tween) const;
    Sequence interval(float seconds) const;
    Sequence call(std::function<void()> action) const;
    Sequence callAt(float at, std::function<void()> action) const;
};

enum class PathType { Linear, CatmullRom };

struct TweenPath {
    std::vector<Vec2> points; // the way starts from where the node is
    PathType type = PathType::Linear;
    bool turn = false;    // keep the node heading along the way
    float artHeading = 0; // where its picture points when unrotated: 0 is right, 180 left
};

namespace tween {

// Given a component, these move its node.
Tween move(TweenTarget target, Vec2 to, float seconds); // in the world
Tween moveX(TweenTarget target, float to, float seconds);
Tween moveY(TweenTarget target, float to, float seconds);
Tween moveLocal(TweenTarget target, Vec2 to, float seconds);
Tween moveLocalX(TweenTarget target, float to, float seconds);
Tween moveLocalY(TweenTarget target, float to, float seconds);
Tween moveAnchored(TweenTarget target, Vec2 to, float seconds);
Tween moveAnchoredX(TweenTarget target, float to, float seconds);
Tween moveAnchoredY(TweenTarget target, float to, float seconds);
Tween path(TweenTarget target, TweenPath way, float seconds);
Tween pathLocal(TweenTarget target, TweenPath way, float seconds);
Tween jump(TweenTarget target, Vec2 to, float height, int jumps, float seconds); // Linear unless set
Tween jumpLocal(TweenTarget target, Vec2 to, float height, int jumps, float seconds);

Tween rotate(TweenTarget target, float degrees, float seconds); // the shortest way, in the world
Tween rotateLocal(TweenTarget target, float degrees, float seconds);
Tween spin(TweenTarget target, float byDegrees, float seconds); // whole turns count

Tween scale(TweenTarget target, Vec2 to, float seconds);
Tween scale(TweenTarget target, float to, float seconds);
Tween scaleX(TweenTarget target, float to, float seconds);
Tween scaleY(TweenTarget target, float to, float seconds);
Tween size(TweenTarget target, Vec2 to, float seconds);

// Of the sprite, image, label or opacity group given. For a node, fade takes its opacity group if it has one.
Tween color(TweenTarget target, Color to, float seconds);
Tween fade(TweenTarget target, float alpha, float seconds);

// Anything else: a gauge, a volume, a counter. It dies with the owner.
Tween value(TweenTarget owner, float from, float to, float seconds, std::function<void(float)> write);
Sequence sequence(TweenTarget owner);

void kill(TweenTarget target); // every tween of it; for a node, those of its components too
void killAll();

} // namespace tween
