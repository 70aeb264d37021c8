// <BoxCollider box="1.2 0.6" offset="0 0.3"/>. It turns and scales with its node.
#pragma once

#include "engine/physics/ConvexCollider.h"

class BoxCollider : public ConvexCollider {
public:
    Vec2 size() const { return m_size; }
    void setSize(Vec2 size);
    void declare(Fields& fields) override;

private:
    Convex shapeIn(const Affine& toWorld) const override;

    Vec2 m_size{1};
};
