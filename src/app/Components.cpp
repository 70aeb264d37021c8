#include "app/Components.h"

#include "engine/Components.h"
#include "platform/Components.h"

void registerAllComponents(Registry& registry)
{
    registerEngineComponents(registry);
    registerPlatformComponents(registry);
}
