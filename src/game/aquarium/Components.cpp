/*
 * Hands the aquarium's component types to the registry in a single call, as template arguments. A
 * new component of this folder needs its header included above and its type in that list, or this
 * function will not register it.
 */
#include "game/aquarium/Components.h"

#include "engine/scene/Registry.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/UIAquaAccessoryControl.h"
#include "game/aquarium/UIAquaCustomizeObject.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/aquarium/UIAquaFood.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/aquarium/UIAquaHeader.h"
#include "game/aquarium/UIAquaMove.h"
#include "game/aquarium/UIAquaMoveObject.h"
#include "game/aquarium/UIAquaPop.h"

void registerAquariumComponents(Registry& registry)
{
    registry.add<AquaControl, GameAqua, UIAquaAccessoryControl, UIAquaCustomizeObject, UIAquaFishList, UIAquaFishObject,
                 UIAquaFood, UIAquaFooter, UIAquaHeader, UIAquaMove, UIAquaMoveObject, UIAquaPop>();
}
