// The ad manager's set-up, life cycle and display ads.
#include "services/ads/AdManager.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "services/ads/GoogleAdMob.h"
#include "services/ads/web/UniWebViewAd.h"
#include "services/promotion/JishaWall.h"
#include "services/promotion/JishaZengamen.h"
#include "shell/MainEngine.h"
#include "shell/SceneController.h"

namespace {

// Gives the chosen provider as the interface the caller names, so the rectangle and the banner can
// come from different providers. Both branches are compiled for each Format, so both classes must
// implement it. The pointer is not owned.
template <class Format>
Format* displayProvider(BannerProvider choice)
{
    if (choice == BannerProvider::UniWebView)
        return &UniWebViewAd::Instance();
    if (choice == BannerProvider::GoogleAdMob)
        return &GoogleAdMob::Instance();
    throw FatalError("未実装のバナープロバイダが指定された。");
}

} // namespace

void AdManager::onCreated()
{
    MainEngine::Instance().OnActiveHandler.subscribe(*this, [this] { OnActiveHandler(); });
    MainEngine::Instance().OnDeactiveHandler.subscribe(*this, [this] { OnDeactiveHandler(); });
    // A scene change drops the wishes too, so an ad of the old scene stays away until the new one
    // asks for it.
    SceneController::Instance().SceneChangeHandler.subscribe(*this, [this] { CloseAllAdsWithJisha(); });
    logInfo("[AdManager]: CheckSinsaMode() @ iOS ではないので審査モード OFF にします。");
    _isSinsaMode = false;
    InitializeAds();
}

// The other methods use these three pointers without a null check, so this must run before an ad
// is shown, hidden or played.
void AdManager::InitializeAds()
{
    const MainEngine& main = MainEngine::Instance();
    _rectanAd = displayProvider<IMRecAd>(main.rectanAdProvider);
    _rectanAd->InitMRec();
    _footerAd = displayProvider<IBannerAd>(main.bannerAdProvider);
    _footerAd->InitBanner();
    if (main.videoAdProvider != VideoAdProvider::GoogleAdMob)
        throw FatalError("未実装の動画広告プロバイダが指定された。");
    _videoAd = &GoogleAdMob::Instance();
    _videoAd->InitVideoAd();
}

void AdManager::onUpdate()
{
    // Neither the wait for a rewarded ad nor the idle time is checked while the app is inactive.
    if (!_isActive)
        return;
    RewardedAdLoadWaitingTimeoutCheck();
    countIdleTime();
}

void AdManager::GetIDFA()
{
    after(0, [this] {
        const std::string id = Platform::get().advertisingId();
        logInfo("[AdManager]: GetIDFA() @ advertisingId: {}, trackingEnabled: True, error: ", id);
        CompletionIDFA(id);
    });
}

// The providers get the id before the event is raised, so a listener that asks for an ad at once
// finds it already set.
void AdManager::CompletionIDFA(const std::string& id)
{
    logInfo("[AdManager]: CompletionIDFA() @ IDFA: {}", id);
    _idfa = id;
    _footerAd->SetIdfaBanner(id);
    _rectanAd->SetIdfaMRec(id);
    _videoAd->SetIdfaVideoAd(id);
    OnCompletionIDFA.raise(id);
}

void AdManager::OnDeactiveHandler()
{
    logInfo("[AdManager]: DeactivateAllAds() @ 広告中断します。");
    _isActive = false;
    _footerAd->DeactivateBanner();
    _rectanAd->DeactivateMRec();
}

void AdManager::OnActiveHandler()
{
    // The mark starts as true, so an activation with no pause before it does nothing, and the
    // resume rule runs once for each pause.
    if (std::exchange(_isActive, true))
        return;
    logInfo("[AdManager]: ActivateAllAds() @ 広告復帰します。");
    _footerAd->ActivateBanner();
    _rectanAd->ActivateMRec();
    applyResumeRule();
}

// Null between scenes or when the scene has no ad layer; callers must check.
Node* AdManager::adLayer()
{
    const Ref<SceneTemplate>& scene = SceneController::Instance().currentScene;
    return scene ? scene->adLayer.get() : nullptr;
}

// In review mode the wish is not recorded either, so a later UnhideFooter shows nothing.
void AdManager::ShowFooter()
{
    if (_isSinsaMode)
        return;
    _isShownFooter = true;
    _footerAd->ShowBanner();
}

void AdManager::CloseFooter()
{
    _isShownFooter = false;
    HideFooter();
}

void AdManager::UnhideFooter()
{
    if (_isShownFooter)
        _footerAd->ShowBanner();
}

// Both rectangles are one view, which moves to the place named last.
void AdManager::showRectangleAt(const Ref<Node>& place)
{
    // Without a place the view is left as it is. This happens when a caller gives no target and
    // none was kept from before.
    if (place)
        _rectanAd->ShowMRec(*place);
}

void AdManager::logPlace(const char* operation, const Ref<Node>& place) const
{
    if (!place)
        return logInfo("[AdManager]: {}() @ Rect: none, RectTransPos: none", operation);
    const Rect rect = place->rect();
    logInfo("[AdManager]: {}() @ Rect: (x:{}, y:{}, width:{}, height:{}), RectTransPos: ({}, {})", operation,
            rect.min.x, rect.min.y, rect.size().x, rect.size().y, place->position().x, place->position().y);
}

void AdManager::ShowRectan(Ref<Node> target)
{
    if (_isSinsaMode)
        return;
    _isShownRectan = true;
    _rectanRect = target ? target : _rectanRect;
    logPlace("ShowRectan", _rectanRect);
    showRectangleAt(_rectanRect);
}

void AdManager::CloseRectan()
{
    _isShownRectan = false;
    HideRectan();
}

void AdManager::UnhideRectan()
{
    if (_isShownRectan)
        showRectangleAt(_rectanRect);
}

void AdManager::ShowInterAdRectan(Ref<Node> target)
{
    // While this rectangle is up, a second call returns before it stores its target, so moving it
    // takes a close first. In review mode the test stops early and the mark stays false.
    if (_isSinsaMode || std::exchange(_isShownInterAdRectan, true))
        return;
    _interAdRectanRect = target ? target : _interAdRectanRect;
    logPlace("ShowInterAdRectan", _interAdRectanRect);
    showRectangleAt(_interAdRectanRect);
}

void AdManager::CloseInterAdRectan()
{
    // The view is shared with the plain rectangle, so it is hidden only if this one was up. The
    // wish for the plain rectangle stays, but showing it again takes UnhideRectan.
    if (std::exchange(_isShownInterAdRectan, false))
        HideRectan();
}

void AdManager::UnhideInterAdRectan()
{
    if (_isShownInterAdRectan)
        showRectangleAt(_interAdRectanRect);
}

void AdManager::HideAds()
{
    logInfo("[AdManager]: HideAds() @ 広告を非表示にします。");
    HideFooter();
    // One call hides both rectangles, since they share the view.
    HideRectan();
}

void AdManager::UnhideAds()
{
    logInfo("[AdManager]: UnhideAds() @ 広告を再表示します。");
    UnhideFooter();
    // The view can be in one place only, so the interstitial's rectangle wins when both are wished
    // for.
    _isShownInterAdRectan ? UnhideInterAdRectan() : UnhideRectan();
}

void AdManager::CloseAllAdsWithJisha()
{
    logInfo("[AdManager]: CloseAllAdsWithJisha() @ 広告をすべて閉じます。");
    // The wishes are cleared before the promotions stop: the full-screen one has UnhideAds as its
    // ClosedCallback, which must find nothing left to bring back.
    CloseFooter();
    CloseRectan();
    CloseInterAdRectan();
    _stop_jishaWall();
    _stop_jishaZengamen();
}
