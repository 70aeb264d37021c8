// Keeps the timed item effects in step: their factors in the fishing core, their header timers, the player's glow.
// The effects themselves live in the player data, so they run on while the game is closed.
#pragma once

#include "data/player/PlayerData.h"

class EffectControl : public Component {
public:
    void Init();        // at stage start
    void EffectTimer(); // each frame

    static void showPanel(const std::string& itemId); // the header timer of the item's family
};
