// <CircleCollider radius="0.3" offset="0 0.1" trigger="true"/>. It grows with the larger of its node's scales.
#pragma once

#include "engine/physics/ConvexCollider.h"

class CircleCollider : public ConvexCollider {
public:
    float radius() const { return m_radius; }
    void setRadius(float radius);
    void declare(Fields& fields) override;

private:
    Convex shapeIn(const Affine& toWorld) const override;

    float m_radius = 0.5f;
};
