// The story's scripts, for the registry.
#pragma once

class Registry;

void registerStoryComponents(Registry& registry);
