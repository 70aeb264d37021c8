#include "game/story/Components.h"

#include "engine/scene/Registry.h"

void registerStoryComponents(Registry& registry)
{
    registry.add<>();
}
