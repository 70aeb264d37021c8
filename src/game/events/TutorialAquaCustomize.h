// Two side scenes with Shio: on the northern beach she teaches decorating the tanks,
// and in the windmill village she gives the accessory shop back to its customers.
#pragma once

#include "game/events/EventScript.h"

class TutorialAquaCustomize : public EventScript {
public:
    TutorialAquaCustomize();
    void Init() override;

private:
    static Steps CustomizeTutorial001();
    static Steps CustomizeTutorial002();
};
