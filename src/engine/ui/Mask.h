// Cuts its node and all below it to the node's rectangle, for drawing and for touch, in the UI or the world.
#pragma once

#include "engine/render/DrawState.h"
#include "engine/scene/Component.h"

class Mask : public Component, public DrawScope {
public:
    void apply(DrawState& state) const override;
    void declare(Fields& fields) override;

private:
    float m_radius = 0; // of the corners; half the size makes a circle
};
