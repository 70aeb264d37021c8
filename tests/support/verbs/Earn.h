// Coins by honest work: the robot fishes where it stands, lets the catch grow, and sells it.
#pragma once

#include "support/verbs/Tanks.h"

// Until the purse holds that much. It sells only what `spare` allows, and ends in town.
void earnCoins(Robot& robot, int coins, const FishChoice& spare = {});
void earnAndUnlock(Robot& robot, std::string_view gate); // nothing if it is open already
