// The long way round: paying one's way with caught fish, opening the gates on the road, and travelling by the map.
// The verbs that give false have been stopped by a scene on the way, which is left to be read.
#pragma once

#include "support/Robot.h"

void earnAtHarbour(Robot& robot, int coins);            // at the best one that the player knows; it sells no boss
bool openGate(Robot& robot, const std::string& gate);   // or a bridge; it earns the price first. True if it is open
bool openRoadTo(Robot& robot, const std::string& area); // every gate on it

void fastTravel(Robot& robot, const std::string& stop); // "Area01", or an area whose pin is on the map
// Opens every gate on the road to that area, and takes the map to the last stop before it. The walk is the caller's.
bool headFor(Robot& robot, const std::string& area);
// As a person does when a town's shop offers a rod that would raise the level: earns its price and buys it, the
// cheapest first. False if no such rod is on offer.
bool buyBetterRod(Robot& robot);
