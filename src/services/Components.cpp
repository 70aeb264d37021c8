/*
 * Enters the ad, promotion and push components in the scene engine's registry with a single call;
 * the list is kept by hand, so a new component must be added to it.
 */
#include "services/Components.h"

#include "engine/scene/Registry.h"
#include "services/ads/InterAdMC.h"
#include "services/ads/InterAdScene.h"
#include "services/ads/PreInter.h"
#include "services/ads/VideoLoading.h"
#include "services/ads/web/UniWebAd.h"
#include "services/api/RvPushIOS.h"
#include "services/promotion/JishaWall.h"
#include "services/promotion/JishaZengamen.h"
#include "services/promotion/LinePop.h"

void registerServiceComponents(Registry& registry)
{
    registry
        .add<InterAdMC, InterAdScene, JishaWall, JishaZengamen, LinePop, PreInter, RvPushIOS, UniWebAd, VideoLoading>();
}
