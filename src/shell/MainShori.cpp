/*
 * Keeps the root object's screen figures up to date and handles trips to the background. The
 * figures are filled at construction and again at each change that the two screen-size
 * subscriptions report. Going away stamps the time and pauses the sound. Coming back turns that
 * stamp into minutes, resumes the sound and, after a long enough absence, silences everything and
 * returns to the title.
 */
#include "shell/MainShori.h"

#include "base/Log.h"
#include "data/store/MySQL.h"
#include "engine/render/Screen.h"
#include "platform/Platform.h"
#include "services/ads/AdManager.h"
#include "services/analytics/MyFirebase.h"
#include "shell/MainEngine.h"
#include "shell/SceneController.h"
#include "shell/SoundManager.h"

MainShori::MainShori(MainEngine& main) : main(main)
{
    // Written at every start until the install notice has got through.
    if (Platform::get().preferences().getInt("install") == 0) {
        main.so->data["System.EventUserKubun"] = 1;
        main.so->flush();
    }
    UpdateDisplaySize();
    main.r_screenHeight.subscribe(main, [this] { UpdateDisplaySize(); });
    main.r_screenWidth.subscribe(main, [this] { UpdateDisplaySize(); });
    MyFirebase::Instance().Initialize();
}

void MainShori::UpdateDisplaySize()
{
    const Screen& screen = Screen::get();
    main.screenWidth = screen.size().x;
    main.screenHeight = screen.size().y;
    main.screenScale = main.stageScale = screen.stageScale();
    // Stage units are rounded to whole numbers here, so a width of 640.4 is kept as 640, while the
    // screen size above is passed on as it comes.
    main.displayWidth = std::nearbyint(screen.stageSize().x);
    main.displayHeight = std::nearbyint(screen.stageSize().y);
}

// During a video the ad service pauses and resumes the sound itself.
void MainShori::onDeactive()
{
    deactiveTime = DateTime::now();
    if (!AdManager::Instance().IsPlayingVideoAd())
        SoundManager::Instance().chudan();
}

void MainShori::onActive()
{
    // With no onDeactive before it, the time counts from construction, where deactiveTime gets its
    // first value.
    main.LastHouchiMinutes = (DateTime::now() - deactiveTime).totalMinutes();
    logInfo("onActive() @ 放置時間: {} 分, 再起動時間: {} 分", main.LastHouchiMinutes, MainEngine::REBOOT_MINUTE);
    if (AdManager::Instance().IsPlayingVideoAd())
        return;
    SoundManager::Instance().fukki();
    // toScene drops requests during a change, so without the second test onReboot would stop the
    // sound and then go nowhere.
    if (main.LastHouchiMinutes >= MainEngine::REBOOT_MINUTE && !SceneController::Instance().IsSceneChanging())
        onReboot();
}

void MainShori::onReboot()
{
    logInfo("onReboot() @ ゲームを再起動します。");
    SoundManager::Instance().stopBGM();
    SoundManager::Instance().stopSEAll();
    AdManager::Instance().onReboot();
    SceneController::Instance().toScene(MainEngine::TITLE_SCENE_NAME);
}
