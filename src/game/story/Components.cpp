/*
 * Adds six story scripts to the registry it is given: the boat and boss events first, then the
 * four main-story chapters.
 */
#include "game/story/Components.h"

#include "engine/scene/Registry.h"
#include "game/story/BoatEvent.h"
#include "game/story/BossEvent.h"
#include "game/story/MainStoryManbou.h"
#include "game/story/MainStoryPen.h"
#include "game/story/MainStoryRyu.h"
#include "game/story/MainStoryShark.h"

void registerStoryComponents(Registry& registry)
{
    registry.add<BoatEvent, BossEvent>();
    registry.add<MainStoryRyu, MainStoryManbou, MainStoryShark, MainStoryPen>();
}
