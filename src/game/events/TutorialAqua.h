// One of the two errands in town: Umi the breeder teaches that fish grow in the tanks.
// It may be done before the pig has asked for it.
#pragma once

#include "game/events/EventScript.h"

class TutorialAqua : public EventScript {
public:
    TutorialAqua();
    void Init() override;

private:
    static Steps AquaTutorial001();
};
