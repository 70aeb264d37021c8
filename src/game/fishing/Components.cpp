/*
 * Hands the registry the fishing components in one call, together with FixChildRotation, which
 * comes from the stage's folder but is registered here with them.
 */
#include "game/fishing/Components.h"

#include "engine/scene/Registry.h"
#include "game/fishing/EffectControl.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/FishingControl.h"
#include "game/fishing/UIFishing.h"
#include "game/fishing/UIResult.h"
#include "game/stage/FixChildRotation.h"

void registerFishingComponents(Registry& registry)
{
    registry.add<EffectControl, FishControl, FishSpawner, FishingControl, UIFishing, UIResult, FixChildRotation>();
}
