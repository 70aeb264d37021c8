// The first boss: the great bream shows itself beyond the whirlpools, and the player catches it.
// The catch hands the scene over to the building tutorial.
#pragma once

#include "game/events/EventScript.h"

class BossEvent : public EventScript {
public:
    BossEvent();
    void Init() override;

private:
    static Steps BossEvent001();
};
