// Makes the aquarium's components known to scene files.
#pragma once

class Registry;

void registerAquariumComponents(Registry& registry);
