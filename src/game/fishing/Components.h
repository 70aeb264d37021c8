// Makes the fishing components known to scene files.
#pragma once

class Registry;

void registerFishingComponents(Registry& registry);
