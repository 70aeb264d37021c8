// The first run of the game: the opening, the pig's lessons, the bridge, the master fish and the letter.
// The story comes full circle here too, with the ending and the last boss (game/story).
#pragma once

#include "game/events/EventScript.h"

class FirstStep : public EventScript {
public:
    FirstStep();
    void Init() override;

private:
    static Steps IntroEvent001();
    static Steps TutorialEvent001(); // the first rod
    static Steps TutorialEvent002(); // showing the catch to the pig
    static Steps TutorialEvent003(); // the angler's card, and a shadow in the water
    static Steps TutorialEvent004(); // the broken bridge
    static Steps TutorialEvent005(); // the bridge mended
    static Steps TutorialEvent006(); // the lost battle
    static Steps Letter001();
};
