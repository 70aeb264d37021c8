// A vegetable field, which can be harvested once a day. The radius of its node's circle collider is how far the
// vegetables scatter. While they grow they are drawn only within the field's mask; pulled up, they fly beyond it.
#pragma once

#include "engine/scene/Component.h"

class Mask;

class HarvestControl : public Component {
public:
    std::vector<Ref<Node>> m_HarvestObjects; // each has a Sprite
    Ref<Mask> m_Mask;                        // of the field, above the vegetables

    void InitHarvest();
    void AlreadyHarvest();
    Routine StartHarvest(std::string _ItemID, int _Count);

    void declare(Fields& fields) override;

private:
    void onCreated() override;

    std::vector<Vec2> m_HarvestPositions;
};
