// <CapsuleCollider box="0.6 1.4"/>: a box whose shorter sides are half circles.
#pragma once

#include "engine/physics/ConvexCollider.h"

class CapsuleCollider : public ConvexCollider {
public:
    Vec2 size() const { return m_size; }
    void setSize(Vec2 size);
    void declare(Fields& fields) override;

private:
    Convex shapeIn(const Affine& toWorld) const override;

    Vec2 m_size{0.5f, 1};
};
