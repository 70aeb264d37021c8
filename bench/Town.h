// A game in the busiest place there is: the player paces up and down the main street of the harbour town.
#pragma once

#include "support/BegunGame.h"

class Town {
public:
    explicit Town(PreparedSave save = {});

    void step();

private:
    BegunGame m_game;
    int m_steps = 0;
};
