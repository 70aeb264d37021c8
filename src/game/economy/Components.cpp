/*
 * Hands the economy's component types to the scene registry, grouped by feature: quests, shops,
 * boxes with harvest and capsules, the building, and the book. The lists name the types as
 * template arguments, so a new component needs both its header included and a place in one of the
 * lists before this call registers it.
 */
#include "game/economy/Components.h"

#include "engine/scene/Registry.h"
#include "game/economy/BoxData.h"
#include "game/economy/BuildingControl.h"
#include "game/economy/HarvestControl.h"
#include "game/economy/QuestControl.h"
#include "game/economy/QuestData.h"
#include "game/economy/ShopControl.h"
#include "game/economy/UIBook.h"
#include "game/economy/UIBookListObject.h"
#include "game/economy/UIBuildingFooter.h"
#include "game/economy/UIBuildingHeader.h"
#include "game/economy/UIBuildingPop.h"
#include "game/economy/UICapsule.h"
#include "game/economy/UIQuest.h"
#include "game/economy/UIQuestListObject.h"
#include "game/economy/UIShop.h"
#include "game/economy/UIShopListObject.h"
#include "game/economy/UISkin.h"

void registerEconomyComponents(Registry& registry)
{
    registry.add<QuestData, QuestControl, UIQuest, UIQuestListObject>();
    registry.add<ShopControl, UIShop, UIShopListObject>();
    registry.add<BoxData, HarvestControl, UICapsule, UISkin>();
    registry.add<BuildingControl, UIBuildingHeader, UIBuildingFooter, UIBuildingPop>();
    registry.add<UIBook, UIBookListObject>();
}
