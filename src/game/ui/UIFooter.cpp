/*
 * Runs the footer: one action button at a time, the life gauge, the level and the badge for grown
 * fish. The Change methods pick the button and fill in its text, and the talking target is
 * remembered so that its name can be renewed later. For the badge, each fish has a marker among
 * its item values: CheckFishInfo counts those at "Max", and CheckFishInfoOff turns them to "Check"
 * so that they are not counted again.
 */
#include "game/ui/UIFooter.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/stage/CharaControl.h"
#include "game/ui/Widgets.h"

#include <fmt/format.h>

namespace {

constexpr size_t growthPlace = GameUtils::FishItemValue::Growth;

// The cast whose names stay hidden until the player has met them.
constexpr std::pair<std::string_view, std::string_view> introductions[] = {
    {"ウミ", "CheckBreeder"},    {"シオ", "CheckShio"},     {"テトラ", "CheckTetra"},   {"ポッド", "CheckPod"},
    {"建築士2", "CheckBuilder"}, {"フグおじ", "CheckFugu"}, {"建築士", "CheckBuilder"}, {"釣り名人", "CheckMaster"},
    {"ネオンくん", "CheckNeon"}, {"パリピ屋", "CheckWay"},  {"ピグ", "CheckPig"},
};

std::string knownName(const std::string& name)
{
    for (const auto& [stranger, flag] : introductions) {
        // Names outside the table are shown as they are.
        if (name == stranger && !hasFlag(flag))
            return "？？？";
    }
    return name;
}

bool isNewlyGrown(const Shared<Strings>& values)
{
    // An item without values, or with too few to hold the marker, is not newly grown.
    return values && values->size() > growthPlace && (*values)[growthPlace] == "Max";
}

} // namespace

void UIFooter::showOnly(const Node& button)
{
    // Buttons are told apart by address, so the argument must be one of these four nodes, or all
    // of them are hidden.
    for (Node* each : {&m_FishingButton->node(), &*m_TalkingButton, &*m_BuildingButton, &*m_CheckingButton})
        each->setShown(each == &button);
}

void UIFooter::ChangeFishingButton()
{
    showOnly(m_FishingButton->node());
}

void UIFooter::ChangeTalkingButton(EventObject& _Target)
{
    showOnly(*m_TalkingButton);
    // The speaker is looked for on the parent of the event's node. Without a CharaControl there,
    // the icon is switched off and only the name is shown.
    const auto* speaker = _Target.node().parent()->tryGet<CharaControl>();
    m_TalkingIcon->setEnabled(speaker != nullptr);
    if (speaker)
        showPicture(*m_TalkingIcon, portraitOf(*speaker));
    m_talkingTarget = _Target;
    m_TalkingButtonLabel->setText(knownName(_Target.m_EventName));
}

void UIFooter::RenameTalkingButton()
{
    // Run this after an introduction flag changes. It leaves the label alone if the target is gone
    // or another button has taken the place.
    if (m_talkingTarget && m_TalkingButton->isShown())
        m_TalkingButtonLabel->setText(knownName(m_talkingTarget->m_EventName));
}

void UIFooter::ChangeBuildingButton(const std::string& _TargetName)
{
    showOnly(*m_BuildingButton);
    m_BuildingLabel->setText(_TargetName);
}

void UIFooter::ChangeCheckingButton(const std::string& _TargetName)
{
    showOnly(*m_CheckingButton);
    m_CheckingLabel->setText(_TargetName);
}

void UIFooter::LockFishingButton(bool _Lock)
{
    // Locking works by opacity and not by hiding the node, so it does not disturb which button
    // showOnly has chosen.
    m_FishingButton->node().get<OpacityGroup>().setAlpha(_Lock ? 0 : 1);
    m_FishingButton->setEnabled(!_Lock);
}

void UIFooter::showCastHint()
{
    // Judged only at this call: a button locked later does not take the hint away.
    m_castHint->setShown(m_FishingButton->isInteractable());
}

void UIFooter::SetLife(float _Num)
{
    m_LifeGauge->setValue(_Num);
    // Read back from the gauge, so the colour follows the value it holds. The numbers below come
    // from the player's data instead, cut to whole ones: 12.9 is shown as 12.
    const float share = m_LifeGauge->value();
    const float life = playerData().GetLife();
    m_LifeGauge->fillImage()->setColor(share >= lowLife ? GameConstant::FISHING_LIFE_BLUE
                                                        : GameConstant::FISHING_LIFE_RED);
    m_PlusButtonImage->setColor(Color::white());
    m_GaugeNum->setText(fmt::format("{}/{}", int(life), int(playerData().GetMaxLife())));
    // The warning needs at least one whole point of life, so it goes away when life is used up.
    m_LimitHP->setShown(life >= 1 && share <= lowLife);
}

void UIFooter::UpdateLevel()
{
    m_Level->setText(number::toText(playerData().GetLv()));
}

void UIFooter::CheckFishInfo()
{
    // Growth is brought up to date first, or fish that have just finished would be missed by the
    // count.
    gameManager().m_Aqua->AllFishGrowingUp();
    int grown = 0;
    for (const std::string& id : playerData().GetAquaAllFishList()) {
        const Shared<Strings> values = playerData().GetItemValue(id);
        // Exactly this many values means that the marker is the next one due. A shorter list is
        // left alone, as one more value would not fill the marker's place.
        if (values && values->size() == growthPlace) // caught before fish had a growth marker
            playerData().AddItemValue(id, "None");
        grown += isNewlyGrown(values);
    }
    showBadge(*m_FishInfo, grown);
}

void UIFooter::CheckFishInfoOff()
{
    showBadge(*m_FishInfo, 0);
    // This goes through GetAllFishItemGUID, not the aquarium list that the badge counts.
    for (const std::string& id : playerData().GetAllFishItemGUID()) {
        if (isNewlyGrown(playerData().GetItemValue(id)))
            playerData().SetItemValue(id, growthPlace, "Check");
    }
}

void UIFooter::declare(Fields& fields)
{
    FIELD(m_MainMenu);
    FIELD(m_Fishing);
    FIELD(m_FishingButton);
    FIELD(m_castHint);
    FIELD(m_LifeGauge);
    FIELD(m_LimitHP);
    FIELD(m_GaugeNum);
    FIELD(m_Level);
    FIELD(m_Rod);
    FIELD(m_PlusButtonImage);
    FIELD(m_TalkingButton);
    FIELD(m_TalkingIcon);
    FIELD(m_TalkingButtonLabel);
    FIELD(m_BuildingButton);
    FIELD(m_BuildingLabel);
    FIELD(m_CheckingButton);
    FIELD(m_CheckingLabel);
    FIELD(m_FishButton);
    FIELD(m_FishInfo);
    FIELD(m_ItemButton);
    HANDLER(CheckFishInfoOff);
}
