// A side scene at the lighthouse: a shopkeeper explains fish food and gives some away.
// No flag guards it; the cat that starts it moves on to its next talk.
#pragma once

#include "game/events/EventScript.h"

class TutorialAquaFood : public EventScript {
public:
    TutorialAquaFood();

private:
    static Steps FoodTutorial001();
};
