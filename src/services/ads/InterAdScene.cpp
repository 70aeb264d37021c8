/*
 * Ties the still interstitial to the engine: showing it reports an interstitial's start to
 * MainEngine, and its OnClosed event reports the end, both under the SceneChange type.
 */
#include "services/ads/InterAdScene.h"

#include "engine/scene/Fields.h"
#include "services/ads/InterAdMC.h"
#include "shell/MainEngine.h"
#include "shell/SceneController.h"

void InterAdScene::declare(Fields& fields)
{
    FIELD(interAdMC);
}

void InterAdScene::onCreated()
{
    SceneController::Instance().interAdScene = this;
    interAdMC->OnClosed.subscribe(*this, [] { MainEngine::Instance().callInterEnd(false, InterAdType::SceneChange); });
}

void InterAdScene::ShowInterAd()
{
    interAdMC->_start();
    MainEngine::Instance().callInterStart(false, InterAdType::SceneChange);
}

bool InterAdScene::IsShowingInterAd() const
{
    // A null interAdMC counts as not showing.
    return interAdMC && interAdMC->isStart();
}
