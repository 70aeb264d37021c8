/*
 * Lists the children of a map's "Characters" and "Box" nodes.
 */
#include "game/stage/MapControl.h"

#include "engine/scene/Fields.h"

namespace {

// The result is a new list, so adding or removing children later does not change it.
MapControl::Nodes childrenOf(const Node& parent)
{
    return MapControl::Nodes(parent.children().begin(), parent.children().end());
}

} // namespace

void MapControl::declare(Fields& fields)
{
    FIELD(m_AreaID);
}

MapControl::Nodes MapControl::GetCharaObjects() const
{
    return childrenOf(node().child("Characters"));
}

MapControl::Nodes MapControl::GetBoxObjects() const
{
    return childrenOf(node().child("Box"));
}
