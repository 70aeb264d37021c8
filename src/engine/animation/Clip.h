// Keyframes and events, as read from content/scenes/clips. ClipPlayer and Animator play them.
#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/tween/Ease.h"

#include <array>
#include <string>
#include <vector>

struct Markup;
struct ClipProperty;

// Up to four numbers. A sprite is its place in the track's list.
using ClipValue = std::array<float, 4>;

struct ClipTrack {
    struct Key {
        float time = 0;
        ClipValue value{};
        Ease ease = Ease::Linear; // of the way to this key
    };

    const ClipProperty* property = nullptr;
    std::vector<std::string> paths;
    std::vector<Key> keys;
    std::vector<SpriteRef> sprites;
    bool relative = false;
    bool optional = false;
    int line = 0;

    ClipValue valueAt(float time) const;
};

struct Clip {
    enum class Wrap { Once, Loop, Yoyo };
    struct Cue {
        float time = 0;
        std::string path, handler, argument;
    };

    std::string name, file;
    float length = 0;
    Wrap wrap = Wrap::Once;
    std::vector<ClipTrack> tracks;
    std::vector<Cue> cues;

    static Clip read(const Markup& element);
    // Where on the time line a play that has run for `elapsed` seconds stands.
    float wrapped(double elapsed) const;
    // Moves a play on by one step. True if that has brought it to its end, or backwards to its start.
    bool step(double& elapsed, float speed) const;
};

// A clip as a scene field: an unknown name is an error when the scene loads.
struct ClipRef {
    const Clip* clip = nullptr;
};
void parseField(std::string_view text, ClipRef& value);
