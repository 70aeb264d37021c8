#include "game/ui/Components.h"

#include "engine/scene/Registry.h"
#include "game/ui/CounterBounce.h"
#include "game/ui/UIFade.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIItemGet.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "game/ui/UIShutter.h"
#include "game/ui/UIWarpEnsyutsu.h"

void registerScreenComponents(Registry& registry)
{
    registry.add<CounterBounce>();
    registry.add<UIFade>();
    registry.add<UIFooter>();
    registry.add<UIHeader>();
    registry.add<UIItemGet>();
    registry.add<UIManager>();
    registry.add<UIPop>();
    registry.add<UIShutter>();
    registry.add<UIWarpEnsyutsu>();
}
