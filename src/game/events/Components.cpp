#include "game/events/Components.h"

#include "engine/scene/Registry.h"
#include "game/events/EventControl.h"
#include "game/events/FirstStep.h"
#include "game/events/GuideMarker.h"
#include "game/events/Indoors.h"
#include "game/events/TextControl.h"
#include "game/events/UIIntro.h"
#include "game/events/UIText.h"

void registerEventComponents(Registry& registry)
{
    registry.add<EventControl, TextControl, UIText, UIIntro, GuideMarker, Indoors>();
    registry.add<FirstStep>();
}
