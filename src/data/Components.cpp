/*
 * Hands the registry all eight component types in one call; another data component needs its
 * header included above and its type added to this list.
 */
#include "data/Components.h"

#include "data/master/AreaData.h"
#include "data/master/CapsuleData.h"
#include "data/master/FishData.h"
#include "data/master/ItemData.h"
#include "data/master/ShopData.h"
#include "data/master/SkinData.h"
#include "data/master/TextData.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Registry.h"

void registerDataComponents(Registry& registry)
{
    registry.add<PlayerData, AreaData, CapsuleData, FishData, ItemData, ShopData, SkinData, TextData>();
}
