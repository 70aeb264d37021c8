// Makes the engine's own components known to scene files.
#pragma once

class Registry;

void registerEngineComponents(Registry& registry);
