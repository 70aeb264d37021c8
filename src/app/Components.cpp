/*
 * Fills one registry by calling the registration function of each module in turn, so that a new
 * component is added in its module, and only a new module needs an include and a call here.
 */
#include "app/Components.h"

#include "data/Components.h"
#include "engine/Components.h"
#include "game/aquarium/Components.h"
#include "game/economy/Components.h"
#include "game/events/Components.h"
#include "game/fishing/Components.h"
#include "game/save/Components.h"
#include "game/stage/Components.h"
#include "game/story/Components.h"
#include "game/ui/Components.h"
#include "platform/Components.h"
#include "services/Components.h"
#include "shell/Components.h"

// Game calls this in its constructor, so the components are registered before start() loads the
// first scene.
void registerAllComponents(Registry& registry)
{
    registerEngineComponents(registry);
    registerPlatformComponents(registry);
    registerShellComponents(registry);
    registerServiceComponents(registry);
    registerDataComponents(registry);
    registerSaveComponents(registry);
    registerStageComponents(registry);
    registerScreenComponents(registry);
    registerFishingComponents(registry);
    registerAquariumComponents(registry);
    registerEconomyComponents(registry);
    registerEventComponents(registry);
    registerStoryComponents(registry);
}
