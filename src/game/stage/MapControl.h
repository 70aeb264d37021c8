// The root of one map, outdoors or in. Its parts are found by the names of its children (docs/world.md).
// Every lookup gives the nodes in child order, hidden ones too.
#pragma once

#include "engine/scene/Component.h"

class MapControl : public Component {
public:
    using Nodes = std::vector<Ref<Node>>;

    std::string m_AreaID;

    Nodes GetCharaObjects() const;
    Nodes GetBoxObjects() const;

    void declare(Fields& fields) override;
};
