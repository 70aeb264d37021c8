/*
 * Fills and plays the card shown after a catch, then runs the experience bar up and announces a
 * new level. UpdateResultExp has to run before the catch's experience is credited, because it
 * keeps the old level for ShowLevelUp and sets the gauge from which ExpAnimation starts.
 * ShowLevelUp reads the new level from the player data, so it belongs after the credit.
 * ResultClose removes the fish's picture, leaving the card empty for the next catch.
 */
#include "game/fishing/UIResult.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "data/master/SkinData.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishingControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "shell/SoundManager.h"

namespace {

constexpr int TopLevel = 999;
constexpr float LevelsPerSecond = 2;
constexpr size_t RodIconSlot = 7;

SpriteRef rodIcon()
{
    return gameManager().m_Skin->GetSkinParam(playerData().GetRodSkin())->m_SpriteList.at(RodIconSlot);
}

// The part of the level already earned: if the level takes 200 points and 50 are still needed, the
// share is 0.75.
float shareOfLevel(int level, int64_t needed)
{
    const int64_t whole = GameConstant::CalcExp(level);
    return float(whole - needed) / float(whole);
}

} // namespace

void UIResult::declare(Fields& fields)
{
    FIELD(m_Fish);
    FIELD(m_New);
    FIELD(m_FullSize);
    OPTIONAL_FIELD(m_lockHint);
    OPTIONAL_FIELD(m_sizeCut);
    FIELD(m_Lock);
    FIELD(m_FishName);
    FIELD(m_Scientific);
    FIELD(m_Rank);
    FIELD(m_RankNum);
    FIELD(m_SizeMin);
    FIELD(m_SizeMax);
    FIELD(m_SizeNow);
    FIELD(m_SizeGauge);
    FIELD(m_ExpRodIcon);
    FIELD(m_Level);
    FIELD(m_Exp);
    FIELD(m_Gain);
    FIELD(m_ExpGauge);
    FIELD(m_Close);
    FIELD(m_LevelUp);
    FIELD(m_Rod);
    FIELD(m_PrevLevelLabel);
    FIELD(m_NowLevelLabel);
    FIELD(m_Tap);
    HANDLER(CloseLevelUp);
}

void UIResult::UpdateResultExp()
{
    m_PrevLevel = playerData().GetLv();
    const int64_t needed = GameManager::CheckExp(m_PrevLevel, playerData().GetExp());
    showProgress(m_PrevLevel, needed, shareOfLevel(m_PrevLevel, needed));
    m_Gain->node().hide();
}

void UIResult::showProgress(int level, int64_t needed, float share)
{
    // At the top level there is no next one to fill towards, so the text reads Max and the gauge
    // stays empty whatever share is passed.
    const bool atTop = level >= TopLevel;
    m_Level->setText(number::toText(std::min(level, TopLevel)));
    m_Exp->setText(atTop ? "<color=#ff0000>Max</color>" : number::toText(needed));
    m_ExpGauge->setValue(atTop ? 0 : share);
}

void UIResult::UpdateResultData(const FishControl& fish, const Strings& values)
{
    const FishData::FishParam& species = *fish.m_FishParams;
    // The picture is added as a child of m_Fish; ResultClose destroys it, or the next catch would
    // appear on top of this one.
    species.m_Sprite.instantiate(m_Fish.get());
    m_FishName->setText(species.m_Name);
    m_Scientific->setText(species.m_Scientific);
    SetResultRank(species.m_Rank);
    const float size = GameUtils::GetFishItemSize(values);
    // From 10 up the size loses its decimals: 12.7 shows as 12 and m_sizeCut appears, while 9.7
    // stays as it is.
    const float shown = size >= 10 ? std::floor(size) : size;
    SetResultSize(species.m_SizeMin, species.m_SizeMax, shown);
    if (m_sizeCut)
        m_sizeCut->setShown(shown != size);
    m_Lock->setOn(GameUtils::GetFishItemLock(values));
    m_New->setShown(playerData().CheckFishState(species.m_ID) == 1);
    if (m_lockHint)
        m_lockHint->setShown(m_New->isShown()); // it lies on the lock's unlocked face, which a lock hides
}

void UIResult::SetResultRank(int rank)
{
    m_RankNum->setText(number::toText(rank));
    for (const Ref<Node>& star : m_Rank)
        star->setShown(rank-- > 0);
}

void UIResult::SetResultSize(float min, float max, float now)
{
    m_SizeMin->setText(number::toText(min) + RESULT_FISHSIZE_UNIT);
    m_SizeMax->setText(number::toText(max) + RESULT_FISHSIZE_UNIT);
    m_SizeNow->setText(number::toText(now) + RESULT_FISHSIZE_UNIT);
    m_SizeGauge->setValue((now - min) / (max - min));
    m_FullSize->setShown(now >= max);
}

void UIResult::ResultShow()
{
    m_Close->setInteractable(false);
    m_ExpRodIcon->setSprite(rodIcon());
    node().show();
    node().get<ClipPlayer>().restart(RESULT_SHOW_ANIMATION);
}

// A whole level takes half a second, and so would the last one from empty to where it stops.
Routine UIResult::ExpAnimation(int level, int64_t exp, int gain)
{
    if (playerData().GetLv() >= TopLevel) {
        showProgress(TopLevel, 0, 0);
        co_return;
    }
    m_Gain->setText("+" + number::grouped(gain));
    m_Gain->node().show();

    const int lastLevel = GameConstant::NowLevel(exp + gain);
    const int64_t lastNeeded = GameConstant::NextExp(lastLevel, exp + gain);
    const float lastShare = shareOfLevel(lastLevel, lastNeeded);
    // Starts from the share that the gauge shows now, and runs on while levels remain or the last
    // one has not reached its final share.
    for (float share = m_ExpGauge->value(); level < lastLevel || share < lastShare;) {
        const int whole = GameConstant::CalcExp(level);
        showProgress(level, whole - int(share * float(whole)), share);
        co_await nextFrame();
        // Two levels a second. On the last level the speed shrinks with the distance: with a final
        // share of 0.6 it is 1.2 a second, which again takes half a second from empty.
        share += LevelsPerSecond * (level < lastLevel ? 1 : lastShare) * Time::delta;
        if (level < lastLevel && share >= 1) {
            // What goes over a full level is carried on, so 1.1 becomes 0.1 of the next level.
            share -= 1;
            ++level;
        }
    }
    // The last step may overshoot or stop between frames, so the exact figures are written once
    // more.
    showProgress(lastLevel, lastNeeded, lastShare);
}

Routine UIResult::ShowLevelUp()
{
    playSound("stateup");
    m_PrevLevelLabel->setText(number::toText(m_PrevLevel));
    m_NowLevelLabel->setText(number::toText(playerData().GetLv()));
    m_Rod->setSprite(rodIcon());
    // The prompt stays hidden for the first second and then appears, except after Fish901, where
    // the panel closes by itself. ClearEvent leaves TutorialEvent003a to this method when there is
    // a level-up, so the event is started from one place only.
    m_Tap->hide();
    m_LevelUp->show();
    co_await seconds(1);
    if (gameMain().m_Fishing->m_FishTargetName == "Fish901") {
        CloseLevelUp(); // the pig's words come next, and the card is seen again under them, not behind two layers
        eventControl().CheckEvent("TutorialEvent003a");
    } else {
        m_Tap->show();
    }
}

void UIResult::CloseLevelUp()
{
    m_LevelUp->hide();
}

Routine UIResult::ResultClose(bool isAnimation)
{
    // Stays set until the card is hidden, through the whole second that the closing clip is given.
    // The picture is destroyed only after that wait, so it remains visible while the clip plays.
    m_ResultClosing = true;
    if (isAnimation) {
        node().get<ClipPlayer>().restart(RESULT_CLOSE_ANIMATION);
        co_await seconds(1);
    }
    m_Fish->destroyChildren();
    node().hide();
    m_ResultClosing = false;
}
