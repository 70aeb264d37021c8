// The root of one map, outdoors or in. Its parts are found by the names of its children (docs/world.md).
// Every lookup gives the nodes in child order, hidden ones too.
#pragma once

#include "engine/scene/Component.h"

class MapControl : public Component {
public:
    using Nodes = std::vector<Ref<Node>>;

    std::string m_AreaID;
    Nodes m_CharaObjects;

    Nodes GetCharaObjects() const;
    Nodes GetEventObjects() const; // none if the map has no "Event"
    Nodes GetHouseObjects() const; // the objects with a door, "Inside"
    Nodes GetShopObjects() const;
    Nodes GetBoxObjects() const;
    Nodes GetAreaObjects() const;
    Nodes GetUnlockObjects() const; // none if the map has no "TileMap/Unlock"

    void CheckEvent(); // marks all its townspeople as spoken to

    void declare(Fields& fields) override;

private:
    void onCreated() override;
};
