// The first run of the game: the opening, the pig's lessons, the bridge, the master fish and the letter.
// The story comes full circle here too, with the ending and the last boss (game/story).
#pragma once

#include "game/events/EventScript.h"

class FirstStep : public EventScript {
public:
    static constexpr int certificateTalk = 11; // Umi's, in which she offers to show it again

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
    static Steps MainStoryEnding001();   // the book is full
    static Steps MainStoryEnding002();   // the certificate
    static Steps MainStoryLastBoss001(); // the master's call
    static Steps MainStoryLastBoss002(); // the monument
    static Steps MainStoryLastBoss003(); // the catch
    static Steps MainStoryLastBoss004(); // the waking among friends
};
