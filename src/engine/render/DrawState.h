// What a node inherits from the nodes above it when it is drawn or touched, and the interface of the components that
// change it: opacity groups, masks, sort groups and pressed buttons.
#pragma once

#include "base/Math.h"
#include "engine/render/SortLayer.h"

#include <memory>
#include <vector>

class Node;

enum class Tone { Normal, Grey, Flat }; // Flat keeps only the picture's shape, to be filled with the colour
constexpr const char* fieldNames(Tone)
{
    return "normal grey flat";
}

// A convex outline in world or stage space.
struct ClipShape {
    std::vector<Vec2> corners;
    std::shared_ptr<const ClipShape> outer; // the clip that this one lies within

    bool contains(Vec2 point) const;
};

struct DrawState {
    Color tint;
    bool grey = false;
    Affine nudge; // moves the picture alone, after the node's own transform
    std::shared_ptr<const ClipShape> clip;
    bool touchable = true, interactable = true;

    const Node* sortRoot = nullptr;
    float sortY = 0;
    SortLayer layer;
    int order = 0;

    static DrawState of(const Node& node);
    DrawState entering(const Node& child) const;
};

// Mixed into a component that affects its own node and all below it.
class DrawScope {
public:
    virtual void apply(DrawState& state) const = 0;

protected:
    ~DrawScope() = default;
};
