// What the things of the stage offer and report. The stage decides; these only fill the panels in.
#include "base/Number.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/ui/UIPop.h"
#include "game/ui/Widgets.h"
#include "shell/SoundManager.h"

namespace {

// Works on the label's current text, so "@Dia" must still be in it: "+@Dia" with a count of 5
// gives "+5". Once replaced, the placeholder is gone until the panel is closed, so a fountain has
// to be closed between two openings.
std::string withDiamonds(const Label& label, int count)
{
    return text::replace(label.text(), "@Dia", number::toText(count));
}

} // namespace

void UIPop::UnlockPop(bool _Active, const std::string& _Name, const std::string& _Coin)
{
    m_UnlockNameLabel->setText(_Name);
    m_UnlockCoinLabel->setText(_Coin);
    // Closing skips the price check, because _Coin is then usually the empty default. On opening,
    // money equal to the price is enough to enter.
    if (_Active)
        showTwin(*m_Enter, *m_Lock, playerData().GetMoney() >= number::toInt(_Coin));
    // Shown last, so that the popup appears with its texts and buttons already in place.
    m_Unlock->setShown(_Active);
}

Routine UIPop::UnlockCompleteAnimation()
{
    playSound("cracker");
    m_UnlockComplete->show();
    m_UnlockComplete->get<ClipPlayer>().restart();
    m_UnlockParticle->play();
    co_await seconds(1);
    playSound("result_exlarge");
    co_await seconds(3);
    ClipPlayer& celebration = m_UnlockComplete->get<ClipPlayer>();
    celebration.stop();
    // Rewound while the node is still shown, so that the next celebration does not begin on the
    // last pose of this one.
    celebration.rewind("UI_UnlockComplete");
    m_UnlockComplete->hide();
}

void UIPop::OpenMoneyTree(bool _Active, int _Money)
{
    m_MoneyTree->setShown(_Active);
    // The number replaces the whole text here, whereas the fountain's labels keep the words around
    // their placeholder.
    m_MoneyTreeLabel->setText(_Active ? number::toText(_Money) : m_MoneyTreeText);
}

void UIPop::OpenMoneyTree03(bool _Active, int _Money)
{
    m_MoneyTree03->setShown(_Active);
    m_MoneyTreeLabel3->setText(_Active ? number::toText(_Money) : m_MoneyTreeText);
}

void UIPop::OpenDiaFountain(bool _Active, int _Dia)
{
    m_DiaFountain->setShown(_Active);
    m_DiaFountainLabel->setText(_Active ? withDiamonds(*m_DiaFountainLabel, _Dia) : m_DiaFountainText);
}

void UIPop::OpenDiaFountain03(bool _Active, int _Dia)
{
    m_DiaFountain03->setShown(_Active);
    m_DiaFountainLabel3->setText(_Active ? withDiamonds(*m_DiaFountainLabel3, _Dia) : m_DiaFountainText);
}

void UIPop::closeOffers()
{
    for (const Ref<Node>& offer :
         {m_Open01, m_Open02, m_Ninjin01, m_Ninjin02, m_Kabu01, m_Kabu02, m_DiaFountain02, m_MoneyTree02})
        offer->hide();
    // The fountain and the tree are closed through their own methods and not merely hidden,
    // because their labels must get the scene's text back. Otherwise the next fountain would find
    // no "@Dia" to replace.
    OpenDiaFountain(false);
    OpenMoneyTree(false);
}

void UIPop::HouchiPop(bool _Active)
{
    playSound("enter");
    m_HouchiPop->setShown(_Active);
    if (!_Active)
        return;
    // Only the first building is reported. at() throws if the player has no building state at all.
    const PlayerData::PlayerBuildingState& exhibit = *playerData().m_BuildingState.at(0);
    m_HouchiPriceText->setText(number::grouped(exhibit.m_LastMoney));
    // Turns a level that starts at 1 into an index and keeps it in the list. With three buildings,
    // level 1 shows entry 0, level 7 shows entry 2, and level 0 counts as level 1. The list needs
    // at least one entry, since std::clamp requires a lower bound no greater than the upper.
    showOnly(m_Buildings, std::clamp(exhibit.m_LimitLevel, 1, int(m_Buildings.size())) - 1);
}

void UIPop::declareOffers(Fields& fields)
{
    OPTIONAL_FIELD(m_Unlock);
    OPTIONAL_FIELD(m_Enter);
    OPTIONAL_FIELD(m_Lock);
    OPTIONAL_FIELD(m_UnlockNameLabel);
    OPTIONAL_FIELD(m_UnlockCoinLabel);
    OPTIONAL_FIELD(m_UnlockComplete);
    OPTIONAL_FIELD(m_UnlockParticle);
    OPTIONAL_FIELD(m_Open01);
    OPTIONAL_FIELD(m_Open02);
    OPTIONAL_FIELD(m_Ninjin01);
    OPTIONAL_FIELD(m_Ninjin02);
    OPTIONAL_FIELD(m_NinjinTimerLabel02);
    OPTIONAL_FIELD(m_Kabu01);
    OPTIONAL_FIELD(m_Kabu02);
    OPTIONAL_FIELD(m_KabuTimerLabel02);
    OPTIONAL_FIELD(m_MoneyTree);
    OPTIONAL_FIELD(m_MoneyTree02);
    OPTIONAL_FIELD(m_MoneyTree03);
    OPTIONAL_FIELD(m_MoneyTreeLabel);
    OPTIONAL_FIELD(m_MoneyTreeTimerLabel02);
    OPTIONAL_FIELD(m_MoneyTreeLabel3);
    OPTIONAL_FIELD(m_DiaFountain);
    OPTIONAL_FIELD(m_DiaFountain02);
    OPTIONAL_FIELD(m_DiaFountain03);
    OPTIONAL_FIELD(m_DiaFountainLabel);
    OPTIONAL_FIELD(m_DiaFountainTimerLabel02);
    OPTIONAL_FIELD(m_DiaFountainLabel3);
    OPTIONAL_FIELD(m_HouchiPop);
    OPTIONAL_FIELD(m_HouchiPriceText);
    OPTIONAL_FIELD(m_Buildings);
    HANDLER(HouchiPop);
    HANDLER(WarpAqua);
}
