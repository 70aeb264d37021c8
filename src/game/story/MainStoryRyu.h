// The chapter of the oarfish: a casket turns a town old, and only a clean beach brings back the one who can undo it.
// It also holds the two side scenes of the rainy port: Shio's hide-and-seek, and a couple's photograph.
#pragma once

#include "game/events/EventScript.h"

class MainStoryRyu : public EventScript {
public:
    MainStoryRyu();
    void Init() override;

    static void ChangeOldMode(bool _Active);    // swaps the townspeople for their old selves, or back
    static void DeleteOld();                    // leaves the streets empty
    static bool PigIsOld(const Strings& flags); // from the casket's opening to the chapter's end

private:
    static Steps MainStoryRyu000(); // the gatekeeper
    static Steps MainStoryRyu001(); // the casket
    static Steps MainStoryRyu002(); // the crowd
    static Steps MainStoryRyu003(); // at the old woman's
    static Steps MainStoryRyu004(); // the litter
    static Steps MainStoryRyu005(); // after the catch
    static Steps MainStoryRyu006(); // Shio
    static Steps MainStoryRyu007(); // the photograph
};
