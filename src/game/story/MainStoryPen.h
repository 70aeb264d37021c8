// The fourth chapter: a starving emperor penguin, who joins the picture book for three herring and without a fight.
// Its side scene is the first visit to Shio's mansion.
#pragma once

#include "game/events/EventScript.h"

class MainStoryPen : public EventScript {
public:
    MainStoryPen();
    void Init() override;

    static void dismissGateGuards();

private:
    static Steps MainStoryPen001();
    static Steps MainStoryPen002();
    static Steps MainStoryPen003();
    static Steps MainStoryPen004();
};
