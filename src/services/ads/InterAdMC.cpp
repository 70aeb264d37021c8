/*
 * Runs a reading quiz on a panel that carries an ad rectangle, with a popup for sharing a picture
 * of the game. _start() hides the footer and the usual rectangle, quiets the game's sound and
 * draws a question; OnAnswerButton() takes one answer; _stop() gives the sound and the ads back
 * and raises OnClosed. _isStart links the two ends, so that a panel destroyed while open still
 * runs _stop(). The two picture routines share m_recording, which keeps them from running
 * together.
 */
#include "services/ads/InterAdMC.h"

#include "base/Log.h"
#include "data/MyUtil.h"
#include "data/master/Pro.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "services/ScreenCut.h"
#include "services/ads/AdManager.h"
#include "shell/MainEngine.h"
#include "shell/SoundManager.h"
#include "shell/pointer/MyClickManager.h"

namespace {

constexpr int kanjiColumn = 1, readingColumn = 2;

int drawRow()
{
    return MyUtil::xGetRandom(1, Pro::Instance().getQuizDataLength() - 1);
}

int drawRowOtherThan(int taken)
{
    // Draws from one row fewer and steps over the taken one, so no redraw is needed. With a length
    // of 10 and row 4 taken, the draw is 1 to 8: 3 stays 3, 4 becomes 5 and 8 becomes 9. The
    // length must be at least 3.
    const int row = MyUtil::xGetRandom(1, Pro::Instance().getQuizDataLength() - 2);
    return row < taken ? row : row + 1;
}

} // namespace

void InterAdMC::declare(Fields& fields)
{
    FIELD(AdDummy);
    FIELD(closeButton);
    FIELD(answerBefore);
    FIELD(answerAfter);
    FIELD(questionText);
    FIELD(answerAfterText);
    FIELD(buttonsOff);
    FIELD(buttonsOn);
    FIELD(buttonTextsOff);
    FIELD(buttonTextsOn);
    FIELD(m_SharePop);
    FIELD(m_SharePopFrameSmallShareText);
    FIELD(m_SharePopFrameSmallPicture);
    HANDLER(OnAnswerButton);
    HANDLER(OnSharePopOpen);
    HANDLER(OnSharePopClose);
    HANDLER(OnShare);
}

void InterAdMC::onStarted()
{
    MyClickManager::Instance().addEventListener(MouseEventType::CLICK, *closeButton,
                                                [this](const MouseEvent&) { _stop(); });
}

void InterAdMC::_start()
{
    logInfo("InterADMC._start!");
    _isStart = true;
    node().show();
    m_SharePop->hide();
    start(silence());
    AdManager& ads = AdManager::Instance();
    ads.HideFooter();
    ads.HideRectan();
    ads.ShowInterAdRectan(AdDummy);
    drawQuestion();
}

// Pauses what is playing without pausing the service, so that the quiz's own effects still sound.
// The wait lets a resume from the background finish first.
Routine InterAdMC::silence()
{
    SoundManager& sound = SoundManager::Instance();
    sound.chudan();
    sound.fukki();
    co_await nextFrame();
    co_await nextFrame();
    sound.chudanBGM();
    sound.chudanSEAll();
}

void InterAdMC::drawQuestion()
{
    const Pro& pro = Pro::Instance();
    const int quizNo = drawRow();
    questionText->setText(pro.getQuizData(quizNo, kanjiColumn));
    answerAfterText->setText(pro.getQuizData(quizNo, readingColumn));
    answerNo = MyUtil::xGetRandom(0, int(buttonsOff.size()) - 1);
    // Exactly one button, answerNo, carries the question's own reading; the others take theirs
    // from another row. The on and off lists run in parallel, and at() throws if one of them is
    // shorter.
    for (size_t i = 0; i < buttonsOff.size(); ++i) {
        const std::string& reading =
            pro.getQuizData(int(i) == answerNo ? quizNo : drawRowOtherThan(quizNo), readingColumn);
        buttonTextsOff.at(i)->setText(reading);
        buttonTextsOn.at(i)->setText(reading);
        buttonsOff[i]->show();
        buttonsOn.at(i)->hide();
    }
    answerBefore->setAlpha(1);
    answerAfter->setAlpha(0);
    answerAfter->node().hide();
    answerFlg = false;
}

void InterAdMC::OnAnswerButton(int button)
{
    // The first press sets the flag and goes on; later ones return here until drawQuestion()
    // clears it.
    if (std::exchange(answerFlg, true))
        return;
    buttonsOff.at(size_t(button))->hide();
    buttonsOn.at(size_t(button))->show();
    playSound(button == answerNo ? "ok" : "ng");
    answerAfter->node().show();
    answerSequence = tween::sequence(this).append(tween::fade(answerBefore, 0, 1)).join(tween::fade(answerAfter, 1, 1));
}

void InterAdMC::_stop()
{
    logInfo("InterADMC._stop!");
    // Cleared before OnClosed is raised: if a subscriber destroys the panel, onDestroyed() must
    // not run this a second time.
    _isStart = false;
    node().hide();
    SoundManager& sound = SoundManager::Instance();
    sound.fukki();
    AdManager& ads = AdManager::Instance();
    ads.CloseInterAdRectan();
    ads.UnhideFooter();
    ads.UnhideRectan();
    OnClosed.raise();
    // What the panel itself paused in its second frame.
    sound.fukkiBGM();
    sound.fukkiSEAll();
    answerSequence.kill();
}

void InterAdMC::onDestroyed()
{
    // Without this, a panel that dies while open would leave the footer and rectangle hidden and
    // the music paused.
    if (_isStart)
        _stop();
}

void InterAdMC::OnSharePopOpen()
{
    m_SharePop->show();
    m_SharePopFrameSmallShareText->setText(MyUtil::getShareText() + "現在プレイ中！\n#" + MainEngine::appName);
    if (!m_recording.isRunning())
        m_recording = start(takePopupPicture());
    AdManager::Instance().HideInterAdRectan();
}

// The picture is the top of the game behind this panel.
Routine InterAdMC::takePopupPicture()
{
    co_await endOfFrame();
    OpacityGroup& panel = node().get<OpacityGroup>();
    // The panel is transparent only for the capture. There is no wait between the two setAlpha()
    // calls, so the next frame is drawn with the panel back in place.
    panel.setAlpha(0);
    const Pixels picture = screenCut::stage().cropped(0, 720, 640, 390);
    panel.setAlpha(1);
    m_SharePopFrameSmallPicture->setSprite(SpriteRef::from(picture));
}

void InterAdMC::OnShare()
{
    // A press while a picture is still being taken is dropped, since takeSharePicture() reads the
    // popup that takePopupPicture() may still be filling.
    if (!m_recording.isRunning())
        m_recording = start(takeSharePicture());
}

Routine InterAdMC::takeSharePicture()
{
    co_await endOfFrame();
    Pro::Instance().Share(m_SharePopFrameSmallShareText->text(), screenCut::under(m_SharePopFrameSmallPicture->node()),
                          "myImage.png");
}

void InterAdMC::OnSharePopClose()
{
    m_SharePop->hide();
    AdManager::Instance().UnhideInterAdRectan();
}
