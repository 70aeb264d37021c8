/*
 * Adds the component classes of the general screens to the registry it is given, one call for each
 * class and nothing else.
 */
#include "game/ui/Components.h"

#include "engine/scene/Registry.h"
#include "game/ui/ClearOfTheBars.h"
#include "game/ui/CounterBounce.h"
#include "game/ui/DeveloperMenu.h"
#include "game/ui/LogListNode.h"
#include "game/ui/LogPop.h"
#include "game/ui/MapPin.h"
#include "game/ui/MultiDraggable.h"
#include "game/ui/Scroll.h"
#include "game/ui/ScrollEventTrigger.h"
#include "game/ui/Stats.h"
#include "game/ui/TouchAction.h"
#include "game/ui/UIFade.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIItemGet.h"
#include "game/ui/UIItemListObject.h"
#include "game/ui/UIMainTutorialObject.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMap.h"
#include "game/ui/UIMiniMap.h"
#include "game/ui/UIPop.h"
#include "game/ui/UIProfile.h"
#include "game/ui/UIRecovery.h"
#include "game/ui/UISetting.h"
#include "game/ui/UIShutter.h"
#include "game/ui/UITutorial.h"
#include "game/ui/UIWarpEnsyutsu.h"
#include "game/ui/WideScreenZoom.h"

// A new component of these screens needs two entries: its header above, since add() is
// instantiated with the class itself, and its line in this list. Without the line, scene files
// that use it would not find it here.
void registerScreenComponents(Registry& registry)
{
    registry.add<CounterBounce>();
    // Declared in ClearOfTheBars.h, under a name that differs from its header's.
    registry.add<KeepsClearOfTheBars>();
    registry.add<WideScreenZoom>();
    // Added in every run, not just in development: the menu hides its own node on creation, so
    // scenes that hold it need no special case.
    registry.add<DeveloperMenu>();
    registry.add<LogListNode>();
    registry.add<LogPop>();
    registry.add<MapPin>();
    registry.add<MultiDraggable>();
    registry.add<Scroll>();
    registry.add<ScrollEventTrigger>();
    registry.add<Stats>();
    registry.add<TouchAction>();
    registry.add<UIFade>();
    registry.add<UIFooter>();
    registry.add<UIHeader>();
    registry.add<UIItem>();
    registry.add<UIItemGet>();
    registry.add<UIItemListObject>();
    registry.add<UIMainTutorialObject>();
    registry.add<UIManager>();
    registry.add<UIMap>();
    registry.add<UIMiniMap>();
    registry.add<UIPop>();
    registry.add<UIProfile>();
    registry.add<UIRecovery>();
    registry.add<UISetting>();
    registry.add<UIShutter>();
    registry.add<UITutorial>();
    registry.add<UIWarpEnsyutsu>();
}
