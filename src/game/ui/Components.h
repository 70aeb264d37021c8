// Makes the UI hub and its general screens known to scene files.
#pragma once

class Registry;

void registerScreenComponents(Registry& registry);
