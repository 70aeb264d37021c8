// The menus of the two capsule machines, and the prize.
#include "game/ui/UIPop.h"

#include "data/GameConstant.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/Widgets.h"

namespace {

// The skin that each line-up shows off.
constexpr std::pair<std::string_view, std::string_view> showcases[] = {
    {"CapsuleSkin01", "Body094"}, {"CapsuleSkin02", "Body022"}, {"CapsuleSkin03", "Body107"},
    {"CapsuleSkin04", "Body121"}, {"CapsuleSkin05", "Body127"}, {"CapsuleSkin06", "Body099"},
    {"CapsuleSkin07", "Body113"}, {"CapsuleSkin08", "Body116"},
};

// Owning exactly the price is enough. The prices passed in are constants with MONEY in their
// names, yet they are compared with the "Dia" count and so are amounts of diamonds.
bool canPay(int diamonds)
{
    return playerData().CheckItemState("Dia") >= diamonds;
}

} // namespace

void UIPop::ShowCapsulePop01(bool _Active)
{
    m_Capsule01->setShown(_Active);
    if (!_Active)
        return;
    // Read after the early return, because closing needs no target. On opening, the check target
    // must be an EventObject whose first value names the line-up; at() throws if it has no values.
    // A line-up that is not among the showcases leaves the icon as it was.
    const std::string& lineUp = gameMain().m_CheckTarget->get<EventObject>().m_Value.at(0);
    for (const auto& [machine, skin] : showcases) {
        if (machine == lineUp)
            showPicture(*m_CapsuleIcon01, skinPortrait(*gameManager().m_Skin, skin));
    }
    showTwin(*m_CapsuleButton01, *m_CapsuleButtonOff01, canPay(GameConstant::CAPSULE_SKIN_MONEY));
}

void UIPop::ShowCapsulePop02(bool _Active)
{
    m_Capsule02->setShown(_Active);
    showTwin(*m_CapsuleButton02, *m_CapsuleButtonOff02, canPay(GameConstant::CAPSULE_ACCESSORY_MONEY));
}

// Returns the picture that it used: a skin already owned has a place of its own, beside the ticket.
Image& UIPop::showPrize(Prize prize, const std::string& name, SpriteRef picture, int price)
{
    const bool owned = prize == Prize::OwnedSkin;
    m_CapsuleResult->show();
    m_CapsuleResultNameFrame->setSize({prize == Prize::Accessory ? 478 : 360, 41});
    // The parents are switched and not the labels themselves, so that whatever surrounds each
    // label appears and disappears with it.
    showTwin(*m_CapsuleResultLabel2->node().parent(), *m_CapsuleResultLabel->node().parent(), owned);
    (owned ? m_CapsuleResultLabel2 : m_CapsuleResultLabel)
        ->setText(text::replace(m_CapsuleResultText, "@Capsule", name));
    // The enum value is used as the index: an accessory shows entry 0, a new skin entry 1 and an
    // owned skin entry 2. Reordering Prize would show the wrong help text.
    showOnly(m_CapsuleHelpLabel, int(prize));
    // No entry has index -1, so this hides both frames. ShowCapsuleResult01 turns one on again for
    // a new skin, which is why it must do so after this call.
    showOnly(m_CapsuleResultIconFrame, -1);
    m_TicketIcon->setShown(owned);
    showTwin(*m_CapsuleResultButton, *m_CapsuleResultButtonOff, canPay(price));

    showTwin(m_CapsuleResultIcon2->node(), m_CapsuleResultIcon->node(), owned);
    Image& icon = owned ? *m_CapsuleResultIcon2 : *m_CapsuleResultIcon;
    showPicture(icon, std::move(picture));
    return icon;
}

void UIPop::ShowCapsuleResult01(Shared<SkinData::SkinParam> _Skin, CapsuleData::CapsuleCategory _Caregory)
{
    // Ask before the skin is given to the player. -1 stands for a skin not yet owned, so granting
    // it first would present a new prize as a duplicate.
    const bool isNew = playerData().CheckItemState(_Skin->m_ID) == -1;
    Image& icon = showPrize(isNew ? Prize::NewSkin : Prize::OwnedSkin, _Skin->m_Name,
                            skinPortrait(*gameManager().m_Skin, _Skin->m_ID), GameConstant::CAPSULE_SKIN_MONEY);
    if (!isNew)
        return;
    // A new skin and an accessory share this icon, so each of them has to set its position, or it
    // would appear where the other kind was last placed.
    icon.node().setAnchoredPosition({-2, 76});
    showOnly(m_CapsuleResultIconFrame, _Caregory == CapsuleData::CapsuleCategory::PickUp ? 1 : 0);
}

void UIPop::ShowCapsuleResult02(Shared<ItemData::ItemParam> _Item, CapsuleData::CapsuleCategory)
{
    Image& icon = showPrize(Prize::Accessory, _Item->m_Name, _Item->m_Sprite, GameConstant::CAPSULE_ACCESSORY_MONEY);
    icon.node().setAnchoredPosition({0, 71});
    // Decorations are drawn for a tank, and the largest would burst the window.
    constexpr float room = 120;
    // Works on the size left by showPrize and caps each side on its own: 200 by 90 becomes 120 by
    // 90, while 80 by 60 stays as it is.
    icon.node().setSize(glm::min(icon.node().size(), Vec2(room)));
}

void UIPop::CloseCapsuleResult()
{
    m_CapsuleResult->hide();
    m_CapsuleResultLabel->setText(m_CapsuleResultText);
}

void UIPop::declareCapsules(Fields& fields)
{
    OPTIONAL_FIELD(m_Capsule01);
    OPTIONAL_FIELD(m_Capsule02);
    OPTIONAL_FIELD(m_CapsuleButton01);
    OPTIONAL_FIELD(m_CapsuleButton02);
    OPTIONAL_FIELD(m_CapsuleButtonOff01);
    OPTIONAL_FIELD(m_CapsuleButtonOff02);
    OPTIONAL_FIELD(m_CapsuleIcon01);
    OPTIONAL_FIELD(m_CapsuleMoneyLabel01);
    OPTIONAL_FIELD(m_CapsuleMoneyLabel02);
    OPTIONAL_FIELD(m_CapsuleDiaLabel01);
    OPTIONAL_FIELD(m_CapsuleDiaLabel02);
    OPTIONAL_FIELD(m_CapsuleResult);
    OPTIONAL_FIELD(m_CapsuleResultNameFrame);
    OPTIONAL_FIELD(m_CapsuleResultButton);
    OPTIONAL_FIELD(m_CapsuleResultButtonOff);
    OPTIONAL_FIELD(m_CapsuleResultMoneyLabel);
    OPTIONAL_FIELD(m_CapsuleResultDiaLabel);
    OPTIONAL_FIELD(m_CapsuleResultLabel);
    OPTIONAL_FIELD(m_CapsuleResultLabel2);
    OPTIONAL_FIELD(m_CapsuleResultIcon);
    OPTIONAL_FIELD(m_CapsuleResultIcon2);
    OPTIONAL_FIELD(m_CapsuleResultIconFrame);
    OPTIONAL_FIELD(m_CapsuleHelpLabel);
    OPTIONAL_FIELD(m_TicketIcon);
}
