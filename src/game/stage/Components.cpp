/*
 * Gives a registry the component types that make up the game scene, in three calls that take the
 * types as template arguments. The function keeps no state of its own. For it to register another
 * type, that type must join one of the lists and its header must be included here.
 */
#include "game/stage/Components.h"

#include "engine/scene/Registry.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/MainScene.h"
#include "game/stage/BridgeObject.h"
#include "game/stage/CharaControl.h"
#include "game/stage/FishingLine.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/JoystickController.h"
#include "game/stage/MapControl.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PhysicsTrigger.h"
#include "game/stage/PlayerControl.h"
#include "game/stage/StageAids.h"
#include "game/stage/TouchController.h"
#include "game/stage/UnderpassControl.h"

void registerStageComponents(Registry& registry)
{
    registry.add<MainScene, GameManager, GameMain, MapControl, EventObject, BridgeObject, UnderpassControl>();
    registry.add<CharaControl, PlayerControl, FollowerControl, FishingLine, PhysicsTrigger>();
    registry.add<TouchController, MoveControl, JoystickController, coliderWait, CameraLimit>();
}
