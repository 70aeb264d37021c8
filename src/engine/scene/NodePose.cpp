// A node's transform and rectangle. World transforms are worked out when asked for; a stale node's children are all
// stale.
#include "engine/scene/Component.h"

void Node::invalidate()
{
    // onMoved comes once for each turn from fresh to stale: ten moves with no world() between them
    // tell the components once.
    if (m_stale)
        return;
    // Set before the calls, so an onMoved that moves this node again goes no further.
    m_stale = true;
    for (Component* component : m_components)
        component->onMoved();
    for (Node* child : m_children)
        child->invalidate();
}

const Affine& Node::world() const
{
    if (m_stale) {
        const Affine local = Affine::from(localPosition(), m_rotation, m_scale);
        m_world = m_parent ? m_parent->world() * local : local;
        m_stale = false;
    }
    return m_world;
}

void Node::setPosition(Vec2 position)
{
    setLocalPosition(m_parent ? m_parent->world().inverse().point(position) : position);
}

// Under a mirrored parent a local turn shows the other way round.
float Node::rotation() const
{
    if (!m_parent)
        return m_rotation;
    return m_parent->rotation() + (m_parent->world().determinant() < 0 ? -m_rotation : m_rotation);
}

void Node::setRotation(float degrees)
{
    const float turn = m_parent ? degrees - m_parent->rotation() : degrees;
    // For a world angle of 20 under a mirrored parent at 30, the turn is -10 and the local
    // rotation 10, which rotation() reads back as 20.
    setLocalRotation(m_parent && m_parent->world().determinant() < 0 ? -turn : turn);
}

Vec2 Node::worldScale() const
{
    return m_parent ? m_parent->worldScale() * m_scale : m_scale;
}

Vec2 Node::anchorPoint() const
{
    if (!m_parent)
        return Vec2(0);
    // The pivot's place between the anchors, measured from the parent's pivot: with a parent 200
    // wide, its pivot at 0.5 and both anchors at 0, x is -100.
    return m_parent->size() * (m_anchors.min + m_anchors.size() * m_pivot - m_parent->m_pivot);
}

Vec2 Node::size() const
{
    const bool stretches = m_parent && m_anchors.min != m_anchors.max;
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a delta of -20, the width is 100 - 20 =
    // 80.
    return stretches ? m_parent->size() * m_anchors.size() + m_sizeDelta : m_sizeDelta;
}

Rect Node::rect() const
{
    const Vec2 extent = size();
    return {-m_pivot * extent, (1.0f - m_pivot) * extent};
}

void Node::setSize(Vec2 size)
{
    setSizeDelta(m_parent ? size - m_parent->size() * m_anchors.size() : size);
}

void Node::setAnchoredPosition(Vec2 position)
{
    if (std::exchange(m_anchoredPosition, position) != position)
        invalidate();
}

void Node::setLocalRotation(float degrees)
{
    if (std::exchange(m_rotation, degrees) != degrees)
        invalidate();
}

void Node::setScale(Vec2 scale)
{
    if (std::exchange(m_scale, scale) != scale)
        invalidate();
}

void Node::setSizeDelta(Vec2 delta)
{
    // The size does not enter this node's own transform, but its children's anchor points are
    // worked out from it.
    if (std::exchange(m_sizeDelta, delta) != delta)
        invalidate();
}

void Node::setPivot(Vec2 pivot)
{
    m_pivot = pivot;
    invalidate();
}

void Node::setAnchors(const Rect& anchors)
{
    m_anchors = anchors;
    invalidate();
}
