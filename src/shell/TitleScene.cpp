/*
 * Runs the title scene from its first frame to the step into the game. Two routines work side by
 * side: InitialProcess makes the start-up requests one after another, and StartBGM brings in the
 * sounds and sets the camera moving. The cover is shown in onStarted and closed by the first
 * _start. The start button hands over to the scene controller, whose call of _remove then ends the
 * effects and tweens.
 */
#include "shell/TitleScene.h"

#include "data/master/Pro.h"
#include "data/store/MySQL.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "services/SysUtil.h"
#include "services/ads/AdManager.h"
#include "services/api/RvPushIOS.h"
#include "shell/MainEngine.h"
#include "shell/SceneController.h"
#include "shell/SoundManager.h"
#include "shell/loading/FadeManager.h"
#include "shell/loading/LoadingCoverImage.h"

namespace {

constexpr auto effectBundle = "seresources_titlescene";
constexpr auto musicBundle = "bgmresources_bgm_event01";

// Every tween of the scene, and of its components. What lives on across scenes keeps its own.
void killTweensBelow(Node& node)
{
    tween::kill(node);
    // Walks a copy of the child list, so that a change to it on the way cannot upset the loop.
    for (Node* child : std::vector(node.children()))
        killTweensBelow(*child);
}

} // namespace

void TitleScene::declare(Fields& fields)
{
    SceneTemplate::declare(fields);
    FIELD(m_HeaderFrame);
    FIELD(m_FooterFrame);
    FIELD(PrivacyPolicyButton);
    FIELD(LineButton);
    FIELD(ShareButton);
    FIELD(ScreenCamera);
    fields.add("LoadingCoverImage", m_cover);
    FIELD(RvPush);
    HANDLER(OnStartButton);
    HANDLER(OnPrivacy);
    declarePopups(fields);
}

void TitleScene::onStarted()
{
    LoadMuteSettings();
    m_cover->node().show();
    start(InitialProcess());
}

void TitleScene::LoadMuteSettings()
{
    const MySQL& store = *MainEngine::Instance().so;
    SoundManager& sound = SoundManager::Instance();
    // A setting that was never stored leaves the present mute state alone.
    if (const std::optional<int> mute = store.get<int>("bgmMute"))
        sound.volumeBGM.mute = *mute > 0;
    if (const std::optional<int> mute = store.get<int>("seMute"))
        sound.volumeSE.mute = *mute > 0;
}

Routine TitleScene::InitialProcess()
{
    AdManager& ads = AdManager::Instance();
    ads.GetIDFA();
    // The advertising identifier has to be answered for before the push permission is requested,
    // so the two requests do not overlap.
    co_await until([&] { return ads.IDFA().has_value() && RvPush; });
    RvPush->RequestAuthorization();
    // The first test lets the routine go on if the push object has gone in the meantime.
    co_await until([this] { return !RvPush || RvPush->isCompleted; });
    co_await until([] { return !FadeManager::Instance().isFading(); });
    ads._start_jishaZengamen(nullptr, false);
}

// It runs twice at launch. The second time follows the root object's start, which switches the resume interstitial on.
void TitleScene::_start()
{
    SceneTemplate::_start();
    AdManager::Instance().setHouchiDisp(false, 60);
    AdManager::Instance().setChudanFukkiOn(false);
    // The ad settings above are applied on both runs. What follows must happen once: a second
    // AdjustUI would move the bars by the shift again.
    if (std::exchange(m_hasStarted, true))
        return;
    AdjustUI(adjY);
    m_cover->StartCloseAnimation();
    start(StartBGM());
}

// The shift is added to the present position. _start passes the whole of adjY, and later calls
// pass only the change: after 50, a new value of 80 arrives as 30.
void TitleScene::AdjustUI(float shift)
{
    for (const Ref<Node>& upper : {PrivacyPolicyButton, m_HeaderFrame})
        upper->setLocalY(upper->localPosition().y + shift);
    for (const Ref<Node>& lower : {LineButton, ShareButton, m_FooterFrame})
        lower->setLocalY(lower->localPosition().y - shift);
}

Routine TitleScene::StartBGM()
{
    SoundManager& sound = SoundManager::Instance();
    sound.loadSE(effectBundle);
    co_await until([&] { return sound.isLoaded(effectBundle); });
    sound.loadBGM(musicBundle);
    // The music bundle is not waited for, since playBGM parks the request until the clip is
    // registered.
    sound.playBGM("bgm_event01");
    tween::moveX(ScreenCamera, -15.6f, 360);
}

void TitleScene::_remove()
{
    SoundManager::Instance().stopSEAll();
    // Starts at the scene root, so tweens on nodes outside this object's own branch end as well.
    killTweensBelow(Engine::get().sceneRoot());
    SceneTemplate::_remove();
}

void TitleScene::OnStartButton()
{
    SoundManager& sound = SoundManager::Instance();
    // Presses are ignored until both bundles are in, so the start sound is at hand and no music
    // request is left waiting to play in the next scene.
    if (!sound.isLoaded(musicBundle) || !sound.isLoaded(effectBundle))
        return;
    sound.stopBGM();
    Pro::readTablesAhead();
    SceneController::Instance().toScene("MainScene");
    playSound("start"); // last, since leaving stops every effect
}

void TitleScene::OnPrivacy()
{
    playSound("enter");
    SysUtil::OpenPrivacyPolicy();
}
