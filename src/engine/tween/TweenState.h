// What a Tween handle refers to: one changing value, or a time line of other tweens.
#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <optional>

struct TweenState {
    // The values of its target that a tween writes.
    enum Channel : unsigned {
        X = 1,
        Y = 2,
        Rotation = 4,
        ScaleX = 8,
        ScaleY = 16,
        Size = 32,
        Rgb = 64,
        Alpha = 128,
    };
    using Writer = std::function<void(float progress)>;
    struct Entry {
        float at = 0;
        std::shared_ptr<TweenState> tween;
    };

    explicit TweenState(Object& target);

    bool isAlive() const;
    bool isEndless() const { return legs == Tween::forever; }
    float span() const { return delay + duration * float(std::max(legs, 1)); } // on a sequence's time line
    void seek(float time);                                                     // for an entry, from its own start
    void show(int leg, float fraction);
    void complete();
    void end();

    Ref<Object> target;
    Ref<Node> node; // the target's
    std::vector<Ref<Object>> links;
    unsigned channels = 0;
    float duration = 0, delay = 0;
    int legs = 1;
    bool yoyo = false;
    Ease ease = Ease::OutQuad;
    std::function<Writer()> begin; // reads the starting value; a sequence has none
    std::function<void()> onComplete;

    std::vector<Entry> entries; // in order of time
    float lastAppendedAt = 0;

    int steps = 0;
    bool ended = false;
    bool nested = false;    // a sequence drives it
    bool overruled = false; // a later tween has taken over its channels

private:
    void showLeg(int leg, float fraction);
    void showEntries(float time);
    void rewind();

    Writer m_write;
    int m_leg = 0;
    float m_lineTime = 0;
    std::optional<float> m_soughtTime;
};
