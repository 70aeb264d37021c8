// The bottom of the town view: life, level, the tank and item buttons, and the one button of the moment, which
// fishes, talks, enters or inspects.
#pragma once

#include "engine/scene/Component.h"

class Button;
class EventObject;
class Image;
class Label;
class Slider;

class UIFooter : public Component {
public:
    static constexpr float lowLife = 0.1f; // of the gauge: too little to cast

    Ref<Node> m_MainMenu;
    Ref<Node> m_Fishing; // life, level and rod
    Ref<Button> m_FishingButton;
    Ref<Slider> m_LifeGauge; // holds the exact share of life, which the player model rounds
    Ref<Node> m_LimitHP;
    Ref<Label> m_GaugeNum, m_Level;
    Ref<Image> m_Rod, m_PlusButtonImage;
    Ref<Node> m_TalkingButton, m_BuildingButton, m_CheckingButton;
    Ref<Image> m_TalkingIcon;
    Ref<Label> m_TalkingButtonLabel, m_BuildingLabel, m_CheckingLabel;
    Ref<Node> m_FishButton, m_FishInfo, m_ItemButton;

    void Init() { CheckFishInfo(); }
    void ChangeFishingButton();
    void ChangeTalkingButton(EventObject& _Target);
    void RenameTalkingButton(); // once a talk may have told the speaker's name
    void ChangeBuildingButton(const std::string& _TargetName);
    void ChangeCheckingButton(const std::string& _TargetName);
    void LockFishingButton(bool _Lock);
    void SetLife(float _Num);
    void UpdateLevel();
    void showCastHint();     // each frame
    void CheckFishInfo();    // counts the fish that have grown to full size unseen
    void CheckFishInfoOff(); // they count as seen

    void declare(Fields& fields) override;

private:
    void showOnly(const Node& button);

    Ref<Node> m_castHint; // lights the button up while a cast would reach the water
    Ref<EventObject> m_talkingTarget;
};
