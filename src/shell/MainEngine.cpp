/*
 * Brings the game up in stages and passes on what concerns all of it. onCreated() settles the
 * version and the server domain, onStarted() opens the store and then starts the services, and
 * _start() follows when the start gate opens. After that it publishes the screen size on each
 * update, answers whether an interstitial is due, and tells the rest of the game when it goes to
 * the background and returns.
 */
#include "shell/MainEngine.h"

#include "base/Log.h"
#include "data/MyUtil.h"
#include "data/store/MySqlLiteManager.h"
#include "engine/render/Screen.h"
#include "platform/Platform.h"
#include "services/ads/AdManager.h"
#include "services/analytics/MyAnalytics.h"
#include "services/analytics/MyDB.h"
#include "services/analytics/MyTenjin.h"
#include "services/api/EmbeddedServer.h"
#include "shell/MainShori.h"
#include "shell/SceneController.h"
#include "shell/SoundManager.h"

namespace {

constexpr int sceneChangesPerInterstitial = 2;
constexpr float secondsPerInterstitial = 180;
constexpr double minutesAwayForPromotion = 15;

// Takes a member function pointer so that one helper serves both notices. With no current scene it
// does nothing.
void tellScene(void (SceneTemplate::*notice)())
{
    if (SceneTemplate* scene = SceneController::Instance().currentScene.get())
        Engine::guard("a life-cycle notice", scene, [&] { (scene->*notice)(); });
}

} // namespace

// It is here because only the root object knows the domain.
std::string MyUtil::getShareText()
{
    // The address is the domain followed by push_app_id as its path, so it ends in "/hd-vosk".
    return fmt::format("{}\nアプリ→http://{}/{}\n", MainEngine::appName, MainEngine::Instance().domain,
                       MainEngine::push_app_id);
}

MainEngine::MainEngine() = default;
// Defined here because the header only declares MainShori, and unique_ptr needs the complete type
// to delete it.
MainEngine::~MainEngine() = default;

void MainEngine::onCreated()
{
    version = Platform::version();
    // ServerUrl reads this domain whenever it is given a path alone, so it has to be set before
    // any such address is built. The embedded server is asked for only when the settings name
    // none.
    domain = Platform::get().settings().domain;
    if (domain.empty())
        domain = Engine::system<EmbeddedServer>().domain();
}

void MainEngine::onStarted()
{
    so = MySqlLiteManager::getLocal(Platform::get().dataFolder(), fmt::format("game_{}", appPrefix));
    // onPaused() takes this pointer as the sign that the game is up, and it is set once the store
    // is open.
    mainShori = std::make_unique<MainShori>(*this);
    startServices();
}

void MainEngine::startServices()
{
    SoundManager::Instance();
    MyAnalytics::Instance();
    MyTenjin::Instance();
    // From here on callSceneChange() is the scene controller's check function.
    SceneController::Instance().checkFunc = std::bind_front(&MainEngine::callSceneChange, this);

    AdManager& ads = AdManager::Instance();
    ads.OnBeforePlayVideoAd.subscribe(*this, std::bind_front(&MainEngine::PreProcessingPlayVideoAd, this));
    ads.OnCompletionIDFA.subscribe(*this, std::bind_front(&MainEngine::IDFACompletionCallback, this));
}

void MainEngine::PreProcessingPlayVideoAd(VideoAdType)
{
    so->flush();
}

void MainEngine::IDFACompletionCallback(const std::string& idfa)
{
    logInfo("IDFACompletionCallback() @ IDFA: {}", idfa);
    MyTenjin::Instance().Connect();
}

void MainEngine::onUpdate()
{
    // The size is polled here; CameraFitter follows these two values to refit its camera.
    r_screenHeight.set(float(Screen::get().height()));
    r_screenWidth.set(float(Screen::get().width()));
}

void MainEngine::_start()
{
    logInfo("インストールorアクティブ処理します");
    node().add<MyDB>().install();
    AdManager::Instance().useJishaWall("wall_haikei", "wall_botan_tojiru", "wall_rogo_jisya");
    AdManager::Instance().setChudanFukkiOn(true);
}

bool MainEngine::callSceneChange(const std::string& beforeScene, const std::string& nextScene)
{
    const float seconds = AdManager::Instance().GetLastInterSec();
    const int changes = SceneController::Instance().sceneChangeCnt;
    logInfo("SceneChangeCnt: {}, インステ経過秒数： {}", changes, seconds);
    logInfo("BeforeScene: {}, NextScene: {}", beforeScene, nextScene);
    // Recorded before the exemptions, so LastSceneName() is also right after a change that can
    // show no ad.
    lastSceneName = beforeScene;
    const auto isExempt = [](const std::string& scene) {
        return scene == TITLE_SCENE_NAME || scene == "AnalyticsScene";
    };
    // Going to or from an exempt scene never shows an ad, however long the last one was ago.
    if (isExempt(beforeScene) || isExempt(nextScene))
        return false;
    // Either limit is enough: one change after 200 seconds is due, one change after 100 seconds is
    // not.
    return changes >= sceneChangesPerInterstitial || seconds >= secondsPerInterstitial;
}

bool MainEngine::callInterNow() const
{
    // Refuses a second interstitial within a second of the last one.
    if (AdManager::Instance().GetLastInterSec() <= 1)
        return false;
    logInfo("インステ再生条件満たしてます");
    return true;
}

void MainEngine::callInterStart(bool isVideoAd, InterAdType interAdType) const
{
    logInfo("callInterStart() @ {}インステ開始。 区分: {}", isVideoAd ? "動画" : "静止", nameOf(interAdType));
}

void MainEngine::callInterEnd(bool isVideoAd, InterAdType interAdType) const
{
    logInfo("callInterEnd() @ {}インステ終了。 区分: {}", isVideoAd ? "動画" : "静止", nameOf(interAdType));
}

void MainEngine::onPaused(bool paused)
{
    // Before the first frame there is nothing to pause yet.
    if (!mainShori)
        return;
    logInfo("{}", paused ? "True" : "False");
    // Repeated notices end here. The flag starts at neither 0 nor 1, so a resume before the first
    // pause is ignored too, while the first pause goes through.
    if (paused == (chudanFlag == 1))
        return;
    paused ? goToBackground() : comeBack();
}

void MainEngine::goToBackground()
{
    logInfo("★★★★ onDeactive ★★★★");
    chudanFlag = 1;
    // Both directions keep the same order: mainShori, then the current scene, then the
    // subscribers.
    mainShori->onDeactive();
    tellScene(&SceneTemplate::_deactive);
    OnDeactiveHandler.raise();
}

void MainEngine::comeBack()
{
    logInfo("★★★★ onActive ★★★★");
    chudanFlag = 0;
    mainShori->onActive();
    tellScene(&SceneTemplate::_active);
    // Read after mainShori has handled the return. Exactly 15 minutes away is enough for the
    // promotion, and it is started before the subscribers hear of the return.
    if (LastHouchiMinutes >= minutesAwayForPromotion)
        AdManager::Instance()._start_jishaZengamen(nullptr, true);
    OnActiveHandler.raise();
}
