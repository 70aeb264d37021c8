/*
 * Runs a scene change as one routine. The cover fades in while the load begins with the switch
 * held back; with the cover opaque and the load at 0.9 or more the switch is allowed, and once
 * both hold flags are clear the cover fades out. The flags are only read here, so whoever sets one
 * must clear it or the cover stays up.
 */
#include "shell/loading/FadeManager.h"

#include "base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/OpacityGroup.h"

void FadeManager::onCreated()
{
    logInfo("[FadeManager]: FadeManager is nothing, be created.");
    _loading = Template("loading").instantiate(&node()).get<OpacityGroup>();
    _loading->node().hide();
}

void FadeManager::LoadScene(const std::string& scene, float interval)
{
    logInfo("[FadeManager]: LoadScene() @ scene: {}, interval: {}", scene, interval);
    m_running.stop();
    m_running = start(TransScene(scene, interval));
}

// The name is taken by value because the routine can outlive the caller's string.
Routine FadeManager::TransScene(std::string scene, float interval)
{
    logInfo("[FadeManager]: フェードアウト開始");
    m_loadComplete = false;
    Scenes::get().beginLoad(scene, false);
    _loading->node().show();
    co_await fade(0, 1, interval);
    logInfo("[FadeManager]: フェードアウト完了");

    co_await until([] { return Scenes::get().progress() >= 0.9f; });
    m_loadComplete = true;
    Scenes::get().allowSwitch();
    logInfo("[FadeManager]: ロード完了");
    // The interstitial is held for first, then the new scene's start, with a line for every frame held.
    while (waitInterFinishAd || waitFadeOut) {
        logInfo("[FadeManager]: {}", waitInterFinishAd ? "インステ待機中" : "フェードイン待機中");
        co_await nextFrame();
    }

    logInfo("[FadeManager]: フェードイン開始");
    co_await fade(1, 0, interval);
    logInfo("[FadeManager]: フェードイン完了");
    _loading->node().hide();
}

Routine FadeManager::fade(float from, float to, float interval)
{
    // Both ends are shown: 4 steps give 0, 0.25, 0.5, 0.75 and 1. At least one step keeps the
    // division off zero.
    for (int step = 0, steps = std::max(1, Time::stepsIn(interval)); step <= steps; ++step) {
        _loading->setAlpha(std::lerp(from, to, float(step) / float(steps)));
        co_await nextFrame();
    }
}
