// Holds the part of a script's cast that stands inside a house. All interiors share one spot in the world, so this
// node, which is named after the house, moves under that interior and is shown and hidden with it.
#pragma once

#include "engine/scene/Component.h"

class GameMain;

class Indoors : public Component {
public:
    void declare(Fields& fields) override;

    Ref<GameMain> m_Main; // bound by the scene, as the game's root may not have published itself yet

private:
    void onCreated() override;
};
