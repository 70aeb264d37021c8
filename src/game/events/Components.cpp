/*
 * Gives the registry the component types behind scripted events, first the hub with its dialogue
 * and helpers, then the first steps and tutorials. A new type needs both its header here and its
 * name in one of the two lists.
 */
#include "game/events/Components.h"

#include "engine/scene/Registry.h"
#include "game/events/EventControl.h"
#include "game/events/FirstStep.h"
#include "game/events/GuideMarker.h"
#include "game/events/Indoors.h"
#include "game/events/TextControl.h"
#include "game/events/TutorialAqua.h"
#include "game/events/TutorialAquaCustomize.h"
#include "game/events/TutorialAquaFood.h"
#include "game/events/TutorialBuilding.h"
#include "game/events/TutorialItem.h"
#include "game/events/TutorialQuest.h"
#include "game/events/TutorialShop.h"
#include "game/events/UIIntro.h"
#include "game/events/UIText.h"

void registerEventComponents(Registry& registry)
{
    registry.add<EventControl, TextControl, UIText, UIIntro, GuideMarker, Indoors>();
    registry.add<FirstStep, TutorialShop, TutorialAqua, TutorialAquaFood, TutorialAquaCustomize, TutorialItem,
                 TutorialQuest, TutorialBuilding>();
}
