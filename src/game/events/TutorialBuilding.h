// After the first boss: the fish is too big for the house, so the architect is found and builds the aquarium.
// Its set-up also gives the house the looks of its rank, for the rest of the game.
#pragma once

#include "game/events/EventScript.h"

class TutorialBuilding : public EventScript {
public:
    TutorialBuilding();
    void Init() override;

private:
    static void arrangeHouse();

    static Steps BuildingTutorial001(); // a question that any talk may ask
    static Steps BuildingTutorial002(); // the boss fish at home
    static Steps BuildingTutorial003(); // the architect has lost his glasses
    static Steps BuildingTutorial004(); // he has them back, and names his price
    static Steps BuildingTutorial005(); // the construction (TutorialBuildingConstruction.cpp)
};
