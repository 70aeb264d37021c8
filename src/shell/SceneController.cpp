/*
 * Runs the start gate and then carries the game from scene to scene. toScene takes leave of the
 * old scene, decides on an interstitial and starts the load, and loadingCheck sees the rest
 * through: the ad, the wait for the new scene object, its _start and the lifting of the cover. The
 * hand-over rests on currentScene, which is cleared here and filled by the new scene when it is
 * created. ShowInterNow shows an ad outside a scene change and shares the same guards.
 */
#include "shell/SceneController.h"

#include "base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterAdScene.h"
#include "shell/MainEngine.h"
#include "shell/loading/FadeManager.h"

void SceneController::onStarted()
{
    start(startGate());
}

// The services go to the network, and the first scene starts, only once the frame rate has settled: every half second
// the frames counted are held against a share of the target rate, a share that shrinks with each window that fails.
Routine SceneController::startGate()
{
    constexpr float window = 0.5f, unsetRate = 60, shareLostPerWindow = 0.05f;
    for (;;) {
        co_await nextFrame();
        // Frames without a scene object are not counted, so the first window begins when a scene
        // has registered itself.
        if (!currentScene)
            continue;
        countTime += Time::delta;
        ++frameCount;
        if (countTime < window)
            continue;
        const float target = targetFrameRate == -1 ? unsetRate : float(targetFrameRate);
        // At the unset rate the first window needs 60 * 0.8 * 0.5 = 24 frames and the second 22.5,
        // so 23. After sixteen failures the share is down to about nothing, so even a very slow
        // device gets through.
        if (target * percent * window <= float(frameCount))
            break;
        frameCount = 0;
        countTime = 0;
        percent -= shareLostPerWindow;
    }
    logInfo("[SceneController]: 準備完了、ゲームがスタートします。 currentScene: {}",
            currentScene ? currentScene->name() : "");
    checkStartUp = 1;
    // The tint fades in a routine of its own, so the root object and the title start without
    // waiting for it.
    start(FOStartColor(0.3f));
    MainEngine::Instance()._start();
    // Only the title may start twice: the game scene would pay its idle coins again.
    if (currentScene && Scenes::get().current() == MainEngine::TITLE_SCENE_NAME)
        currentScene->_start();
}

Routine SceneController::FOStartColor(float interval)
{
    // At least one step is taken, which keeps the division below from having a zero divisor. With
    // four steps the alpha runs 1, 0.75, 0.5, 0.25 and then 0 after the loop.
    for (int step = 0, steps = std::max(1, Time::stepsIn(interval)); step < steps; ++step) {
        startUpColor.a = 1 - float(step) / float(steps);
        co_await nextFrame();
    }
    startUpColor.a = 0;
    checkStartUp = 2;
}

void SceneController::toScene(const std::string& nextScene)
{
    FadeManager& fader = FadeManager::Instance();
    if (isSceneChanging)
        return logInfo("toScene() @ シーン呼び出し中: {}", _nextSceneName);
    _beforeSceneName = Scenes::get().current();
    _nextSceneName = nextScene;
    if (fader.isFading())
        return logInfo("[SceneController]: toScene() @ フェード中");

    if (currentScene) {
        logInfo("[SceneController]: toScene() @ {}._remove()", currentScene->name());
        // The old scene takes its leave before the load is asked for, while its nodes can still be
        // reached.
        currentScene->_remove();
    }
    const AdType useAdType = dueInterstitial();
    // Set before LoadScene, so that the fader knows of the ad from the outset.
    fader.waitInterFinishAd = useAdType != AdType::None;
    SceneChangeHandler.raise();
    ++sceneChangeCnt;

    // Cleared now so that the wait in loadingCheck can end only on the new scene. For a still ad
    // another scene comes in between, and showStillInterstitial clears it just before the real
    // load.
    if (useAdType != AdType::WEBVIEW)
        currentScene = nullptr;
    fader.LoadScene(useAdType == AdType::WEBVIEW ? "InterstitialScene" : nextScene, 0.5f);
    logInfo("[SceneController]: toScene() @ FadeManager.isFading: {}", fader.isFading() ? "True" : "False");
    start(loadingCheck(useAdType));
}

// A video goes before a still, and with neither ready the change goes on without an ad. Outside
// the mode tested first, checkFunc must have been set, since calling an empty std::function
// throws.
SceneController::AdType SceneController::dueInterstitial() const
{
    AdManager& ads = AdManager::Instance();
    if (ads.IsSinsaMode() || !checkFunc(_beforeSceneName, _nextSceneName))
        return AdType::None;
    if (ads.IsReadyInterstitial())
        return AdType::MOVIE;
    return ads.isAvailableInterAdWebView() ? AdType::WEBVIEW : AdType::None;
}

Routine SceneController::loadingCheck(AdType useAdType)
{
    FadeManager& fader = FadeManager::Instance();
    // From here until the ad is over, toScene and ShowInterNow turn requests away.
    isSceneChanging = true;
    fader.waitFadeOut = true;
    co_await until([&] { return fader.isLoadComplete(); });

    if (useAdType != AdType::None) {
        logInfo("[SceneController]: loadingCheck() @ useAdType: {}", useAdType == AdType::MOVIE ? "MOVIE" : "WEBVIEW");
        co_await (useAdType == AdType::MOVIE ? playVideoInterstitial() : showStillInterstitial());
        co_await nextFrame();
        AdManager::Instance().ResetLastInterSec();
        // toScene has already counted this change, so the count starts again from 0 after the ad
        // and the next change makes it 1.
        onSceneChangeCountReset();
    }
    isSceneChanging = false;
    fader.waitInterFinishAd = false;

    // The new scene object sets currentScene in its onCreated, which may come later than the end
    // of the ad.
    co_await until([this] { return bool(currentScene); });
    logInfo("[SceneController]: toScene() @ {}._start()", currentScene->name());
    // The cover lifts whatever happens here: the recovery popup may be under it.
    Engine::guard("_start", currentScene.get(), [this] { currentScene->_start(); });
    fader.waitFadeOut = false;
    logInfo("[SceneController]: シーンチェンジ終了。");
}

void SceneController::onSceneChangeCountReset()
{
    logInfo("[SceneController]: シーンチェンジカウントをリセット。");
    sceneChangeCnt = 0;
}

// callInterStart and callInterEnd frame the video as a pair. The frame between asking for it and
// polling keeps the wait from testing in the very step of the request.
Routine SceneController::playVideoInterstitial()
{
    co_await seconds(0.7f);
    MainEngine::Instance().callInterStart(true, InterAdType::SceneChange);
    AdManager::Instance().PlayInterstitial("SceneChange");
    co_await nextFrame();
    co_await until([] { return !AdManager::Instance().IsPlayingInterstitial(); });
    MainEngine::Instance().callInterEnd(true, InterAdType::SceneChange);
}

// The still ad is shown in a scene of its own, already loaded by toScene. Both flags are dropped
// so that the cover can lift from it, and the scene asked for at first is loaded once the ad
// closes.
Routine SceneController::showStillInterstitial()
{
    FadeManager& fader = FadeManager::Instance();
    fader.waitInterFinishAd = false;
    fader.waitFadeOut = false;
    co_await until([this] { return bool(interAdScene); });
    interAdScene->ShowInterAd();
    co_await until([this] { return !interAdScene->IsShowingInterAd(); });

    currentScene = nullptr;
    interAdScene = nullptr;
    fader.LoadScene(_nextSceneName, 0.3f);
    // Raised again so that the cover stays down over the real scene until loadingCheck has called
    // its _start.
    fader.waitFadeOut = true;
}

void SceneController::ShowInterNow(const std::string& eventName)
{
    AdManager& ads = AdManager::Instance();
    logInfo("[SceneController]: ShowInterNow()");
    if (isSceneChanging)
        return logInfo("[SceneController]: ShowInterNow() @ シーン呼び出し中: {}", _nextSceneName);
    if (FadeManager::Instance().isFading())
        return logInfo("[SceneController]: ShowInterNow() @ フェード中");
    if (ads.IsSinsaMode())
        return logInfo("[SceneController]: ShowInterNow() @ 審査モードのためスキップ");
    if (!MainEngine::Instance().callInterNow())
        return;
    // Playing a video also calls for a present scene; without one the still ad is tried instead.
    if (ads.IsReadyInterstitial() && currentScene) {
        logInfo("[SceneController]: ShowInterNow() @ 動画インステを表示します。");
        // The subscription brings the result back to InterAdClosedCallback, which can then put a
        // still ad in place of a video that failed.
        ads.OnInterstitialClosed.subscribe(
            *this, [this](InterstitialResult result, VideoAdErrorDetail) { InterAdClosedCallback(result); });
        ads.PlayInterstitial(eventName);
    } else if (ads.isAvailableInterAdWebView()) {
        logInfo("[SceneController]: ShowInterNow() @ 静止インステを表示します。");
        ads.callInterAdMC(InterAdType::Any);
    } else {
        logInfo("[SceneController]: ShowInterNow() @ 動画インステも静止インステも表示できなかった。");
    }
}

void SceneController::InterAdClosedCallback(InterstitialResult result)
{
    AdManager& ads = AdManager::Instance();
    // Taken off first, whatever the result, so that the next showing does not find an old
    // subscription beside its own.
    ads.OnInterstitialClosed.unsubscribe(*this);
    if (result != InterstitialResult::Failed)
        return logInfo("[SceneController]: インステ動画再生終了。");
    logInfo("[SceneController]: インステ動画再生失敗。静止インステを表示。");
    if (!ads.isAvailableInterAdWebView())
        return logInfo("[SceneController]: 静止画インステ利用不可。");
    logInfo("[SceneController]: 静止画インステ表示。");
    ads.callInterAdMC(InterAdType::SceneChange);
}
