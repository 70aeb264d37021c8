// Building a boat and crossing its passage, as moves of a leg.
#pragma once

#include "support/Robot.h"

// One move towards "BoatEvent00NComplete", for boat 1 to 4: the warning at sea, the workshop, the parts that lie
// about or are for sale, the deliveries and the crossing. It earns what it needs and opens the gates on its way.
// What a chapter gives (Parts07, Parts11, Parts12 and one Parts14) must be in the bag by the time that it is wanted.
void advanceBoat(Robot& robot, int boat, const Strings& answers = {});

void sailInto(Robot& robot, std::string_view seaGate); // "AreaBlock002a", from the water on its near side
