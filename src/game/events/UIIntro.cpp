/*
 * Plays the opening as numbered steps over one set of slides. A step enters through
 * OnOpeningControl, runs in OpeningControl, which holds m_IsEvent for as long as it lasts, and
 * changeSlides turns it into fades of m_OpeningObjects. The steps build on each other, since a
 * slide that one step puts up is hidden by a later one, so they have to come in the order of the
 * story.
 */
#include "game/events/UIIntro.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/events/TextControl.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"

void UIIntro::declare(Fields& fields)
{
    FIELD(m_Create);
    FIELD(m_Frame);
    FIELD(m_CharaButton);
    FIELD(m_NameButton);
    FIELD(m_CheckButton);
    FIELD(m_CharaImage);
    FIELD(m_NameLabel);
    FIELD(m_CreateEnter);
    FIELD(m_EnterButton);
    FIELD(m_CancelButton);
    FIELD(m_EnterCharaImage);
    FIELD(m_EnterNameLabel);
    FIELD(m_Opening);
    FIELD(m_Dummy);
    FIELD(m_OpeningObjects);
    HANDLER(OnOpeningControl);
}

void UIIntro::OnOpeningControl(int _Num)
{
    if (!m_IsEvent)
        start(OpeningControl(_Num));
}

Routine UIIntro::OpeningControl(int _Num)
{
    m_IsEvent = true;
    co_await changeSlides(_Num);
    m_IsEvent = false;
}

// They are seen in the order 10, 11, 12, then 0 to 4 with 13 over the last, then 5.
Routine UIIntro::changeSlides(int number)
{
    switch (number) {
    case 1:
        co_await showSlide(0, 2);
        // Slide 0 is at full opacity here, so the backdrop turns white behind it and the fade that
        // follows uncovers white.
        m_Dummy->setColor(Color::white());
        co_await tween::fade(m_OpeningObjects.at(0), 0, 1);
        break;
    case 2: co_await showSlide(1, 0.5f); break;
    case 3:
    case 4:
        hideSlide(number - 2);
        co_await showSlide(number - 1, 0.5f);
        break;
    case 5:
        hideSlide(3);
        co_await showSlide(4, 2);
        co_await offerSlide(13);
        scene::window().SetTextFramePosition(TextControl::RestingHeight);
        break;
    // This is not awaited, so m_IsEvent clears while slide 5 is still fading in.
    case 6: scene::meanwhile(showSlide(5, 2)); break;
    case 7:
        for (const int slide : {0, 4, 5})
            hideSlide(slide);
        break;
    case 10: co_await offerSlide(10); break;
    case 11:
    case 12:
        takeTap(number - 1);
        co_await offerSlide(number);
        break;
    case 13:
    case 14:
        // Step 13 takes the tap on slide 12, and step 14 the one on slide 13, which step 5 put up.
        takeTap(number - 1);
        scene::fire(number == 13 ? "IntroEvent001bb" : "IntroEvent001c");
        break;
    default: break;
    }
}

Routine UIIntro::showSlide(int slide, float time)
{
    m_OpeningObjects.at(slide)->show();
    co_await tween::fade(m_OpeningObjects.at(slide), 1, time);
}

Routine UIIntro::offerSlide(int slide)
{
    co_await showSlide(slide, 1);
    m_OpeningObjects.at(slide)->child("TapIcon").show();
}

void UIIntro::hideSlide(int slide)
{
    Node& picture = *m_OpeningObjects.at(slide);
    // A fade that is still running would go on writing the alpha and bring the picture back from
    // 0.
    tween::kill(picture);
    picture.get<OpacityGroup>().setAlpha(0);
    picture.hide();
}

void UIIntro::takeTap(int slide)
{
    playSound("enter");
    hideSlide(slide);
    m_OpeningObjects.at(slide)->child("TapIcon").hide();
}
