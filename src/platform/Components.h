// Makes the platform's panels known to scene files.
#pragma once

class Registry;

void registerPlatformComponents(Registry& registry);
