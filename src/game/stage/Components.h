// Makes the game scene's root, the stage and its characters known to scene files.
#pragma once

class Registry;

void registerStageComponents(Registry& registry);
