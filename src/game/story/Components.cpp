#include "game/story/Components.h"

#include "engine/scene/Registry.h"
#include "game/story/BoatEvent.h"
#include "game/story/BossEvent.h"

void registerStoryComponents(Registry& registry)
{
    registry.add<BoatEvent, BossEvent>();
}
