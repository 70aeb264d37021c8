#include "platform/Components.h"

#include "engine/scene/Registry.h"
#include "platform/Keyboard.h"

void registerPlatformComponents(Registry& registry)
{
    registry.add<Keyboard>();
}
