// The start of a new game: the screen on which the player picks a look and a name, and the slides of the opening.
// UIManager handles the buttons of the first; the slides change by number.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

class UIIntro : public Component {
public:
    Ref<Node> m_Create, m_Frame;
    Ref<Button> m_CharaButton, m_NameButton, m_CheckButton;
    std::vector<Ref<Node>> m_CharaImage; // "Body001" to "Body010"; the one that is shown is the choice
    Ref<Label> m_NameLabel;
    bool m_NameEntered = false; // until then the name is the suggested one, which the first key typed replaces
    Ref<Node> m_CreateEnter;
    Ref<Button> m_EnterButton, m_CancelButton;
    std::vector<Ref<Node>> m_EnterCharaImage;
    Ref<Label> m_EnterNameLabel;
    Ref<Node> m_Opening;
    Ref<Image> m_Dummy; // the backdrop behind the slides
    std::vector<Ref<Node>> m_OpeningObjects;
    bool m_IsEvent = false; // a slide is changing

    void OnOpeningControl(int _Num); // a tap on a slide; dropped while one is changing
    Routine OpeningControl(int _Num);

    void declare(Fields& fields) override;

private:
    Routine changeSlides(int number);
    Routine showSlide(int slide, float time);
    Routine offerSlide(int slide); // shows one that waits for a tap
    void hideSlide(int slide);
    void takeTap(int slide);
};
