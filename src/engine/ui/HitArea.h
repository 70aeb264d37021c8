// Makes its node's rectangle stop touches without drawing anything.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class HitArea : public Component, public HitTarget {
public:
    bool isHit(Vec2 localPoint) const override { return node().rect().contains(localPoint); }
};
