// The chapter of the sunfish: nobody believes a boy's drawing of half a fish, until the player lands its model.
// It also holds Fugu's errand in the palm village.
#pragma once

#include "game/events/EventScript.h"

class MainStoryManbou : public EventScript {
public:
    MainStoryManbou();
    void Init() override;

private:
    static Steps MainStoryManbou001(); // the landing
    static Steps MainStoryManbou002(); // the drawing
    static Steps MainStoryManbou003(); // Umi's memo
    static Steps MainStoryManbou004(); // the cape
    static Steps MainStoryManbou005(); // after the catch
    static Steps MainStoryManbou006(); // the thanks
    static Steps MainStoryManbou007(); // Fugu's errand
};
