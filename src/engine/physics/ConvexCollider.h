// What circle, box and capsule colliders share: their shape is one Convex.
#pragma once

#include "engine/physics/Collider.h"

class ConvexCollider : public Collider {
protected:
    virtual Convex shapeIn(const Affine& toWorld) const = 0;

private:
    Rect place(const Affine& toWorld) final
    {
        m_shape = shapeIn(toWorld);
        return m_shape.bounds();
    }
    bool overlaps(const Convex& shape) const final { return shape.touches(m_shape); }
    Push pushOut(const Convex& shape) const final { return shape.pushOutOf(m_shape); }
    const Convex* convex() const final { return &m_shape; }

    Convex m_shape;
};
