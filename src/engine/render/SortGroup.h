// Makes all that is below it sort at this node's y and, within one layer and order, in tree order: a character's
// pieces then never interleave with a tree. Its layer serves the pieces that name none; its order adds to theirs.
#pragma once

#include "engine/render/DrawState.h"
#include "engine/scene/Component.h"

class SortGroup : public Component, public DrawScope {
public:
    void setSortLayer(std::string_view name) { m_sortLayer = SortLayer(name); }
    int order() const { return m_order; }
    void setOrder(int order) { m_order = order; }

    void apply(DrawState& state) const override;
    void declare(Fields& fields) override;

private:
    SortLayer m_sortLayer;
    int m_order = 0;
    float m_sortOffset = 0;
};
