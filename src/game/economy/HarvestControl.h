// A vegetable field, which can be harvested once a day. The radius of its node's circle collider is how far the
// vegetables scatter.
#pragma once

#include "engine/scene/Component.h"

class EventObject;

class HarvestControl : public Component {
public:
    std::vector<Ref<Node>> m_HarvestObjects; // each has a Sprite, and stands half sunk behind its parent's Mask
    Ref<EventObject> m_Event;

    void InitHarvest();
    void AlreadyHarvest();
    Routine StartHarvest(std::string _ItemID, int _Count);

    void declare(Fields& fields) override;

private:
    struct Planting {
        Ref<Node> bed;
        Vec2 position{0};
    };

    void onCreated() override;

    std::vector<Planting> m_HarvestPositions;
};
