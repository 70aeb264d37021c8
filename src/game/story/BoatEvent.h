// Tetra and Pod build four boats from what the player brings them, and each boat crosses one stretch of bad sea.
// BoatEvent.cpp arranges the world, BoatEventWorkshop.cpp has the scenes ashore, BoatEventPassages.cpp those at sea.
#pragma once

#include "game/events/EventScript.h"

class BoatEvent : public EventScript {
public:
    BoatEvent();
    void Init() override;

    static void buildersWait(bool waiting); // they stand by the empty bench until the new boat has made its crossing
    static void callToWorkshop();           // the map mark, Tetra's icon and the bare hull
    static void markFirstParts();
    static int newestBoat(); // the number of the last one built, or 0
    static void showSign();  // lit or not, for the newest boat; none before the first. It hides no other.
    static void putBackFromFog();
    static std::string musicBeforeFog(); // of the side from which the player came to the fog

private:
    static Steps BoatEvent001();
    static Steps BoatEvent002();
    static Steps BoatEvent003();
    static Steps BoatEvent004();
    static Stems passageStems();
    static Stems allStems();
};
