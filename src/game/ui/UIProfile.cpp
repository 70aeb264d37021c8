/*
 * Fills the card from the player's data in one go when it opens, through CheckProfile and its
 * three helpers. A new name takes a longer way: ChangePlayerName opens the keyboard, UpdateProfile
 * polls it, and EnterName takes the result once it is done.
 */
#include "game/ui/UIProfile.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/master/FishData.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"
#include "game/ui/Widgets.h"
#include "platform/Keyboard.h"

void UIProfile::ShowProfile()
{
    m_Profile->show();
    m_Profile->get<ClipPlayer>().restart();
    CheckProfile();
}

// The opacity is set after the clip has stopped, so that a running clip cannot write over it.
void UIProfile::CloseProfile()
{
    m_Profile->hide();
    m_Profile->get<ClipPlayer>().stop();
    m_Profile->get<OpacityGroup>().setAlpha(0);
}

void UIProfile::CheckProfile()
{
    m_NameLabel->setText(playerData().GetPlayerName());
    m_DateLabel->setText(playerData().GetStartDate());
    showOutfit();
    showLevel();
    showCatches();
}

void UIProfile::showOutfit()
{
    const std::string rod = playerData().GetRodSkin();
    showPicture(*m_Chara, playerPortrait());
    showPicture(*m_Rod, playerRodPicture());
    // Rod16 and Rod17 sit ten units further right than the other rods.
    m_Rod->node().setAnchoredPosition({rod == "Rod16" || rod == "Rod17" ? -11 : -21, 22});
    showPlayerBoat(*m_Boat);
}

void UIProfile::showLevel()
{
    const int level = playerData().GetLv();
    const int64_t needed = GameConstant::NextExp(level, playerData().GetExp()), whole = GameConstant::CalcExp(level);
    m_LevelLabel->setText(number::toText(level));
    m_ExpLabel->setText(number::toText(needed));
    // The gauge shows the part already earned. With 500 for the whole level and 125 still needed
    // it stands at 375 / 500, or 0.75. The casts keep the division from being cut down to 0.
    m_ExpGauge->setValue(float(whole - needed) / float(whole));
    m_ExpRodIcon->setSprite(playerRodIcon());
}

void UIProfile::showCatches()
{
    // The old icon goes first, so the place stays empty when no favourite is found.
    m_Fish->destroyChildren();
    if (const auto favourite = fishData().GetFishParam(playerData().GetMostFishing()))
        favourite->m_Icon.instantiate(m_Fish.get());

    showTwin(*m_Book, *m_BookLimit, hasFlag("LimitBuilding"));
    m_CountNowLabel->setText(number::toText(playerData().CheckFishRegCount()));
}

void UIProfile::ChangePlayerName()
{
    m_Keyboard = Keyboard::open(m_NameLabel->text(), Keyboard::Start::Kept, GameConstant::UI_NAME_LIMIT);
}

void UIProfile::UpdateProfile()
{
    if (m_Keyboard && m_Keyboard->isDone())
        EnterName();
}

void UIProfile::EnterName()
{
    // The exchange clears m_Keyboard, so a finished entry is taken once and not again on the next
    // frame. The entry itself lives until the end of this statement, long enough for its text to
    // be read.
    const std::string name = GameManager::cleanName(std::exchange(m_Keyboard, nullptr)->text);
    // Nothing may be left after cleaning, and then both the label and the saved name stay as they
    // were.
    if (name.empty())
        return;
    m_NameLabel->setText(name);
    playerData().SetPlayerName(name);
}

void UIProfile::declare(Fields& fields)
{
    FIELD(m_Profile);
    FIELD(m_Chara);
    FIELD(m_Rod);
    FIELD(m_ExpRodIcon);
    FIELD(m_Boat);
    FIELD(m_Fish);
    FIELD(m_NameLabel);
    FIELD(m_DateLabel);
    FIELD(m_LevelLabel);
    FIELD(m_ExpLabel);
    FIELD(m_CountNowLabel);
    FIELD(m_ExpGauge);
    FIELD(m_Book);
    FIELD(m_BookLimit);
}
