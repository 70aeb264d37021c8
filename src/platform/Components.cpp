/*
 * Adds the platform's component types to the registry in one call; a new panel must join this list
 * before scene files can use it.
 */
#include "platform/Components.h"

#include "engine/scene/Registry.h"
#include "platform/Keyboard.h"
#include "platform/LinkOpener.h"
#include "platform/ShareSheet.h"
#include "platform/ads/AdView.h"
#include "platform/ads/VideoSpot.h"
#include "platform/web/WebView.h"

void registerPlatformComponents(Registry& registry)
{
    registry.add<AdView, Keyboard, LinkSheet, ShareSheet, VideoSpot, WebView>();
}
