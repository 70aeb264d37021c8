// The third chapter: a great shark bites everything in its bay, and the player lures it out and finds out why.
// It also holds the side stories of that coast: the lost child, and Shio's search for her father.
#pragma once

#include "game/events/EventScript.h"

class MainStoryShark : public EventScript {
public:
    MainStoryShark();
    void Init() override;

private:
    static Steps MainStoryShark001();
    static Steps MainStoryShark002();
    static Steps MainStoryShark004();

    // MainStorySharkSide.cpp
    static Steps MainStoryShark005();
    static Steps MainStoryShark006();
    static Steps MainStoryShark007();
    static Steps MainStorySharkShio();
};
