// The top of the town view: purse, side buttons, quest badge, goal and area banners, mini map and running effects.
// It only shows what it is told.
#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Label;
class UIMiniMap;

class UIHeader : public Component {
public:
    Ref<Node> m_MainMenu, m_MoneyButton, m_ProfileButton, m_SettingButton, m_BookButton, m_SelfAdsButton;
    Ref<Node> m_Quest, m_QuestInfo;
    Ref<Node> m_MainQuest; // the goal banner
    Ref<Label> m_MoneyLabel, m_DiaLabel, m_PlaceLabel, m_MainQuestLabel;
    Ref<Node> m_GuideButtonBase;
    std::vector<Ref<Node>> m_GuideButton; // shown while the guide is off; while it is on
    Ref<UIMiniMap> m_MiniMap;
    Ref<Node> m_GetDia;
    Ref<Node> m_Effect, m_Bait, m_Radar, m_Sprinkle, m_Stamina, m_Box, m_Food;

    void Init() { CheckQuestInfo(); }
    void CheckQuestInfo();
    void ShowAreaName(const std::string& _Name);
    void CloseAreaName();
    void ShowTutorial(const std::string& _Name, bool _Sound = true);
    void CloseTutorial();
    void ChangeGuideActive(bool _Active);
    void showGuideState(bool active); // without storing it
    void PlayDiaget();

    // Running effects, each with its item's icon and the time that it has left.
    void ShowSprinkleEffectInfo(const Template& _ItemIcon) { showEffect(*m_Sprinkle, _ItemIcon); }
    void CloseSprinkleEffectInfo() { closeEffect(*m_Sprinkle); }
    void UpdateSprinkleEffectTimer(TimeSpan _Time) { showTimeLeft(*m_Sprinkle, _Time); }
    void ShowRadarEffectInfo(const Template& _ItemIcon) { showEffect(*m_Radar, _ItemIcon); }
    void CloseRadarEffectInfo() { closeEffect(*m_Radar); }
    void UpdateRadarEffectTimer(TimeSpan _Time) { showTimeLeft(*m_Radar, _Time); }
    void ShowStaminaEffectInfo(const Template& _ItemIcon) { showEffect(*m_Stamina, _ItemIcon); }
    void CloseStaminaEffectInfo() { closeEffect(*m_Stamina); }
    void UpdateStaminaEffectTimer(TimeSpan _Time) { showTimeLeft(*m_Stamina, _Time); }
    void ShowBoxEffectInfo(const Template& _ItemIcon) { showEffect(*m_Box, _ItemIcon); }
    void CloseBoxEffectInfo() { closeEffect(*m_Box); }
    void UpdateBoxEffectTimer(TimeSpan _Time) { showTimeLeft(*m_Box, _Time); }
    void ShowCookEffectInfo(int _Count, const Template& _ItemIcon);
    void CloseCookEffectInfo(); // takes only the icon away
    void UpdateCookEffectTimer(TimeSpan _Time) { showTimeLeft(*m_Food, _Time); }

    void ShowBaitEffectInfo(const std::string& _ItemName, int _Count, const Template& _ItemIcon);
    void CloseBaitEffectInfo() { closeEffect(*m_Bait); }
    void CountBaitEffectInfo(int _Count);
    void BaitEffectInfoButton(bool _Active);

    void declare(Fields& fields) override;

private:
    static void showEffect(Node& panel, const Template& icon);
    static void closeEffect(Node& panel);
    static void showTimeLeft(Node& panel, TimeSpan time);
};
