// The things about a node that a clip's tracks can drive.
#pragma once

#include "engine/animation/Clip.h"

class Node;
class Object;

struct ClipProperty {
    enum class Type { Number, Pair, Color, Flag, Sprite };
    enum class Relative { Never, Adds, Multiplies };

    std::string_view name;
    Type type;
    Relative relative;
    Object* (*find)(Node&); // what holds it on that node, or null
    // Null for sprites, which are not numbers.
    ClipValue (*get)(Object&);
    void (*set)(Object&, const ClipValue&);

    bool jumps() const { return type == Type::Flag || type == Type::Sprite; }
    static const ClipProperty* named(std::string_view name);
};
