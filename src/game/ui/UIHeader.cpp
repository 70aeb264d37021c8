/*
 * Fills in the top bar of the town view from what callers hand over: names, counts, times and icon
 * templates go into child nodes found by path, such as Frame/Icon in an effect panel. The timed
 * effects share three small helpers, while food and bait are opened by methods of their own,
 * because they also carry a count. The quest badge and the guide switch work with the player's
 * data directly. Nothing here runs by itself, so a panel keeps its last look until the next call.
 */
#include "game/ui/UIHeader.h"

#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/economy/QuestControl.h"
#include "game/events/GuideMarker.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIMiniMap.h"
#include "game/ui/Widgets.h"
#include "shell/SoundManager.h"

#include <fmt/format.h>

namespace {

constexpr float questY = 112, questBelowGoalY = 44;
constexpr float effectIconScale = 0.48f;

void moveToY(Node& node, float y)
{
    node.setAnchoredPosition({node.anchoredPosition().x, y});
}

// An empty template leaves the old icon standing. Otherwise the holder is emptied first, so that
// repeated calls end with one icon and not a pile.
void replaceIcon(Node& panel, const Template& icon)
{
    if (!icon)
        return;
    Node& holder = panel.child("Frame/Icon");
    holder.destroyChildren();
    Node& copy = icon.instantiate(&holder);
    copy.setLocalPosition({0, 0});
    copy.setScale(effectIconScale);
}

} // namespace

// Quests whose target is met, and that wait to be reported.
void UIHeader::CheckQuestInfo()
{
    int ready = 0;
    // The step is tested first, so the quest control is asked about running quests alone. With
    // three quests, two of them running and one of those met, the badge gets 1.
    for (const auto& quest : playerData().m_QuestState)
        ready += quest->m_Step == PlayerData::QuestStep::Wip && gameMain().m_Quest->CheckQuestState(quest->m_ID);
    showBadge(*m_QuestInfo, ready);
}

void UIHeader::ShowAreaName(const std::string& _Name)
{
    m_PlaceLabel->setText(_Name);
    m_PlaceLabel->node().parent()->get<ClipPlayer>().restart();
}

void UIHeader::CloseAreaName()
{
    Node& banner = *m_PlaceLabel->node().parent();
    // The clip stops before the alpha is set, so that the zero is the last value written.
    banner.get<ClipPlayer>().stop();
    banner.get<OpacityGroup>().setAlpha(0);
}

void UIHeader::ShowTutorial(const std::string& _Name, bool _Sound)
{
    moveToY(*m_Quest, questBelowGoalY);
    if (_Sound)
        playSound("tutorial");
    m_MainQuest->show();
    m_MainQuestLabel->setText(_Name);
    m_MainQuest->get<ClipPlayer>().restart();
    // The guide button has a use only while the marker has a target to lead to.
    m_GuideButtonBase->setShown(bool(gameManager().m_Marker->m_StartTarget));
}

void UIHeader::CloseTutorial()
{
    moveToY(*m_Quest, questY);
    ClipPlayer& banner = m_MainQuest->get<ClipPlayer>();
    // Rewound before it is hidden, so the banner does not keep a half-played pose.
    banner.rewind();
    banner.stop();
    m_MainQuest->hide();
}

void UIHeader::ChangeGuideActive(bool _Active)
{
    showGuideState(_Active);
    playerData().SetGuideActive(_Active);
}

void UIHeader::showGuideState(bool active)
{
    showTwin(*m_GuideButton.at(1), *m_GuideButton.at(0), active);
    gameManager().m_Marker->m_Active->setShown(active);
}

void UIHeader::PlayDiaget()
{
    m_GetDia->get<ClipPlayer>().restart();
}

void UIHeader::showEffect(Node& panel, const Template& icon)
{
    if (!icon)
        return;
    replaceIcon(panel, icon);
    panel.show();
}

void UIHeader::closeEffect(Node& panel)
{
    panel.child("Frame/Icon").destroyChildren();
    panel.hide();
}

void UIHeader::showTimeLeft(Node& panel, TimeSpan time)
{
    // Hours are folded into the minutes: 1 h 5 min 7 s reads 65:07.
    panel.get<Label>("Frame/Time")
        .setText(fmt::format("{:02}:{:02}", time.hours() * 60 + time.minutes(), time.seconds()));
}

void UIHeader::ShowCookEffectInfo(int _Count, const Template& _ItemIcon)
{
    // A count of 0 hides the whole panel; CloseCookEffectInfo leaves its visibility alone.
    m_Food->setShown(_Count != 0);
    replaceIcon(*m_Food, _ItemIcon);
    m_Food->get<Label>("Frame/Count").setText(fmt::format("{}回", _Count));
}

void UIHeader::CloseCookEffectInfo()
{
    m_Food->child("Frame/Icon").destroyChildren();
}

void UIHeader::ShowBaitEffectInfo(const std::string& _ItemName, int _Count, const Template& _ItemIcon)
{
    // Unlike showEffect, an empty template does not stop the rest: name, count and panel still
    // appear.
    replaceIcon(*m_Bait, _ItemIcon);
    CountBaitEffectInfo(_Count);
    m_Bait->get<Label>("Frame/Name").setText(_ItemName);
    m_Bait->show();
}

void UIHeader::CountBaitEffectInfo(int _Count)
{
    m_Bait->get<Label>("Frame/Count").setText(fmt::format("残り{}", _Count));
}

void UIHeader::BaitEffectInfoButton(bool _Active)
{
    m_Bait->child("Frame/Cancel").setShown(_Active);
}

void UIHeader::declare(Fields& fields)
{
    FIELD(m_MainMenu);
    FIELD(m_MoneyButton);
    FIELD(m_ProfileButton);
    FIELD(m_SettingButton);
    FIELD(m_BookButton);
    FIELD(m_SelfAdsButton);
    FIELD(m_Quest);
    FIELD(m_QuestInfo);
    FIELD(m_MainQuest);
    FIELD(m_MoneyLabel);
    FIELD(m_DiaLabel);
    FIELD(m_PlaceLabel);
    FIELD(m_MainQuestLabel);
    FIELD(m_GuideButtonBase);
    FIELD(m_GuideButton);
    FIELD(m_MiniMap);
    FIELD(m_GetDia);
    FIELD(m_Effect);
    FIELD(m_Bait);
    FIELD(m_Radar);
    FIELD(m_Sprinkle);
    FIELD(m_Stamina);
    FIELD(m_Box);
    FIELD(m_Food);
}
