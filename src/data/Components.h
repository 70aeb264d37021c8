// Makes the player model and the master-table holders known to scene files.
#pragma once

class Registry;

void registerDataComponents(Registry& registry);
