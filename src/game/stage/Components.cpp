#include "engine/scene/Registry.h"
#include "game/events/EventObject.h"
#include "game/stage/BridgeObject.h"
#include "game/stage/CharaControl.h"
#include "game/stage/UnderpassControl.h"

void registerStageComponents(Registry& registry)
{
    registry.add<EventObject, CharaControl, BridgeObject, UnderpassControl>();
}
