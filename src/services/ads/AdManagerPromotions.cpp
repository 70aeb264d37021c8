// When the quiz interstitial, the promotion wall and the full-screen promotion appear, and what each excludes.
#include "base/Log.h"
#include "base/Number.h"
#include "engine/scene/Template.h"
#include "engine/ui/Input.h"
#include "platform/Keyboard.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterAdMC.h"
#include "services/promotion/JishaWall.h"
#include "services/promotion/JishaZengamen.h"
#include "shell/MainEngine.h"
#include "shell/SceneController.h"

// The idle time counted so far is kept: after 50 idle seconds, a change from 60 to 30 lets the
// quiz come at the next update.
void AdManager::setHouchiDisp(bool useHouchiDisp, float houchiSec)
{
    _useHouchiDisp = useHouchiDisp;
    _houchiDispSec = houchiSec;
}

void AdManager::countIdleTime()
{
    // Typing and the wheel touch nothing, but the player is there.
    if (!Input::get().touches().empty() || Input::get().wheel() != 0 || Keyboard::active())
        houchiChuSec = 0;
    // The time is added in the last test, so the count stands still while the feature is off or a
    // quiz or video is up. With a limit of 60, a count of 59.99 and a frame of 0.02 give 60.01,
    // and the quiz is called.
    if (!_useHouchiDisp || isQuizShown() || IsPlayingVideoAd() || (houchiChuSec += Time::delta) < _houchiDispSec)
        return;
    // Reset before the call, so a refused quiz is tried again after a full wait and not at every
    // frame.
    houchiChuSec = 0;
    callInterAdMC(InterAdType::Houchi);
}

// A video sets both marks, so the first two resumes after it show no quiz.
void AdManager::applyResumeRule()
{
    // After so long an absence no quiz is shown, and both marks stay set for the next resume.
    if (MainEngine::Instance().LastHouchiMinutes >= MainEngine::REBOOT_MINUTE)
        return;
    if (std::exchange(_ignoreOneTimeInterAd, false))
        return logInfo("[AdManager]: OnActiveHandler() @ "
                       "プッシュ通知ダイアログ表示などを行ったので静止インステ表示はスキップする。");
    logInfo("[AdManager]: OnActiveHandler() @ 中断復帰: {}, 全画面表示回数: {}, 広告動画後: {}",
            number::toText(_chudanFukkiOn), _zengamenDispCount, number::toText(_deactivateFromVideoAd));
    // The exchange must come first: behind the other two conditions it could be skipped, and the
    // mark would outlast its resume.
    if (!std::exchange(_deactivateFromVideoAd, false) && _chudanFukkiOn && _zengamenDispCount >= 1)
        callInterAdMC(InterAdType::Chudan);
}

bool AdManager::isQuizShown() const
{
    return interAdMC && interAdMC->isStart();
}

const char* AdManager::whyNoQuiz() const
{
    // The whole table is worked out before the loop looks at it, so each condition must be valid
    // to ask whatever the others say. The order decides only which reason is logged.
    const std::pair<bool, const char*> obstacles[] = {
        {_isSinsaMode, "審査モードなので表示しない。"},
        {!isAvailableInterAdWebView(), "表示可能な広告がない"},
        {_is_disp_jishaWall(), "自社ウォール表示中なのでスキップ。"},
        {_is_disp_jishaZengamen(), "自社全画面表示中なのでスキップ。"},
        {isQuizShown(), "すでに静止インステ表示中なのでスキップ。"},
        {!adLayer(), "currentScene が null なのでスキップ。"},
    };
    for (const auto& [stands, reason] : obstacles) {
        if (stands)
            return reason;
    }
    return nullptr;
}

void AdManager::callInterAdMC(InterAdType kind)
{
    logInfo("[AdManager]: callInterAdMC() @ InterAdType: {}", nameOf(kind));
    if (const char* reason = whyNoQuiz()) {
        // The log level depends on the ad layer alone, even when an obstacle higher in the table
        // gave the reason.
        if (adLayer())
            return logInfo("[AdManager]: callInterAdMC() @ {}", reason);
        return logWarning("[AdManager]: callInterAdMC() @ {}", reason);
    }

    logInfo("[AdManager]: callInterAdMC() @ 静止インステ表示します。");
    _interAdType = kind;
    if (!interAdMC)
        interAdMC = Template("inter-ad").instantiate(adLayer()).get<InterAdMC>();
    // The panel is reused while it lives. Without the clear, its second closing would report the
    // end twice.
    interAdMC->OnClosed.clear();
    // The type is read from the member at closing time, because kind is gone by then. The idle
    // wait starts afresh from here.
    interAdMC->OnClosed.subscribe(*this, [this] {
        houchiChuSec = 0;
        MainEngine::Instance().callInterEnd(false, _interAdType);
    });
    interAdMC->node().bringToFront();
    interAdMC->_start();
    MainEngine::Instance().callInterStart(false, kind);
}

void AdManager::CloseInterAd()
{
    if (!isQuizShown())
        return;
    logInfo("[AdManager]: CloseInterAd() @ 静止インステを閉じます。");
    interAdMC->_stop();
}

void AdManager::onReboot()
{
    // At zero the full-screen promotion may appear again unforced, and the quiz on resume is held
    // back until it has.
    _zengamenDispCount = 0;
    CloseInterAd();
}

bool AdManager::_is_disp_jishaZengamen() const
{
    return _zengamen && _zengamen->isStart();
}

void AdManager::_start_jishaZengamen(Node* anchor, bool forceDisplay)
{
    // Unforced, this promotion appears once until onReboot clears the count.
    if (_zengamenDispCount > 0 && !forceDisplay)
        return logInfo("[AdManager]: もう自社全画面を出した");
    // A resume may come during a scene change, or with the last panel or the quiz still up.
    // The quiz's ad would lie over this panel's only button.
    anchor = anchor ? anchor : adLayer();
    if (!anchor || SceneController::Instance().IsSceneChanging() || _is_disp_jishaZengamen() || isQuizShown())
        return;

    ++_zengamenDispCount;
    _zengamen = Template("jisha-zengamen").instantiate(anchor).get<JishaZengamen>();
    // Both callbacks are in place before _start, so the start can already use them. Hiding leaves
    // the wishes alone, so closing brings back only the ads that were wanted.
    _zengamen->StartedCallback = [this] { HideAds(); };
    _zengamen->ClosedCallback = [this] { UnhideAds(); };
    _zengamen->_start();
}

void AdManager::_stop_jishaZengamen()
{
    if (_is_disp_jishaZengamen())
        _zengamen->_stop();
}

// The paths are only stored here; the wall takes them at its next _start_jishaWall, so one already
// open keeps its look.
void AdManager::useJishaWall(std::string background, std::string closeButton, std::string title)
{
    _jishaWallBgPath = std::move(background);
    _jishaWallCloseBtnPath = std::move(closeButton);
    _jishaWallTitlePath = std::move(title);
}

bool AdManager::_is_disp_jishaWall() const
{
    return _jishaWall && _jishaWall->isStart();
}

void AdManager::_start_jishaWall(Node* anchor)
{
    anchor = anchor ? anchor : adLayer();
    // Checked before HideAds, or the ads would vanish with no wall to show for it.
    if (!anchor)
        return;
    HideAds();
    if (!_jishaWall)
        _jishaWall = Template("jisha-wall").instantiate(anchor).get<JishaWall>();
    // A wall kept from an earlier call may hang under another anchor, so it is moved each time.
    // Bringing it to the front comes after, since that order counts among the children of the new
    // parent.
    _jishaWall->node().setParent(anchor, Node::Keep::LocalPose);
    _jishaWall->node().bringToFront();
    _jishaWall->setSkin(_jishaWallBgPath, _jishaWallCloseBtnPath, _jishaWallTitlePath);
    _jishaWall->_start();
}

void AdManager::_stop_jishaWall()
{
    if (_is_disp_jishaWall())
        _jishaWall->_stop();
}
