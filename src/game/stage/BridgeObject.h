// A broken bridge that the player can pay to have mended. Its unlock markers are children of m_Broken.
#pragma once

#include "engine/scene/Component.h"

class Sprite;

class BridgeObject : public Component {
public:
    Ref<Node> m_Bridge;
    Ref<Node> m_Broken; // with the price sign "Canvas"
    std::vector<Ref<Sprite>> m_BridgeSprite, m_BrokenSprite;
    std::vector<Ref<Node>> m_Block; // the railings, whose box colliders come on with the bridge

    void fadeToRepaired(float seconds);
    void RepairBridge();

    void declare(Fields& fields) override;

private:
    void raiseRailings();
};
