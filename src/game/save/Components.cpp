/*
 * Adds both save component types to the given registry in one call.
 */
#include "game/save/Components.h"

#include "engine/scene/Registry.h"
#include "game/save/SaveDataControl.h"
#include "game/save/SaveDataRecovery.h"

void registerSaveComponents(Registry& registry)
{
    registry.add<SaveDataControl, SaveDataRecovery>();
}
