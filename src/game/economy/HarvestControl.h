// A vegetable field, which can be harvested once a day. The radius of its node's circle collider is how far the
// vegetables scatter.
#pragma once

#include "engine/scene/Component.h"

class HarvestControl : public Component {
public:
    std::vector<Ref<Node>> m_HarvestObjects; // each has a Sprite

    void InitHarvest();
    void AlreadyHarvest();
    Routine StartHarvest(std::string _ItemID, int _Count);

    void declare(Fields& fields) override;

private:
    void onCreated() override;

    std::vector<Vec2> m_HarvestPositions;
};
