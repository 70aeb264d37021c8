// The still interstitial: a rectangle ad under a quiz on how to read a fish's name in kanji, with a share popup.
#pragma once

#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"

class Image;
class Label;
class OpacityGroup;

class InterAdMC : public Component {
public:
    Event<> OnClosed;

    bool isStart() const { return _isStart; }
    void _start();
    void _stop();

    void OnAnswerButton(int button);
    void OnSharePopOpen();
    void OnSharePopClose();
    void OnShare();

    void declare(Fields& fields) override;

private:
    void onStarted() override;
    void onDestroyed() override;

    void drawQuestion();
    Routine silence();
    Routine takePopupPicture();
    Routine takeSharePicture();

    Ref<Node> AdDummy, closeButton, m_SharePop;
    Ref<OpacityGroup> answerBefore, answerAfter;
    Ref<Label> questionText, answerAfterText, m_SharePopFrameSmallShareText;
    std::vector<Ref<Node>> buttonsOff, buttonsOn;
    std::vector<Ref<Label>> buttonTextsOff, buttonTextsOn;
    Ref<Image> m_SharePopFrameSmallPicture;
    Tween answerSequence;
    RoutineHandle m_recording;
    int answerNo = 0;
    bool _isStart = false, answerFlg = false;
};
