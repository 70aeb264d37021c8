// The ways in which an attempt ends: the catch with its result, the loss and the cancel.
#include "game/fishing/FishingControl.h"

#include "base/Number.h"
#include "base/Random.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "data/master/Pro.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Button.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/UIFishing.h"
#include "game/fishing/UIResult.h"
#include "game/scenes/GameManager.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "shell/SoundManager.h"

namespace {

constexpr std::string_view MarkedAfterLoss[] = {"Fish800", "Fish801", "Fish802", "Fish803"};
constexpr float FadeTime = 0.5f;

} // namespace

Routine FishingControl::ClearFishing()
{
    // The reference stays good after the actor is destroyed below, because m_LastHooked shares the
    // row.
    const FishData::FishParam& fish = hooked();
    const bool isLastBoss = fish.m_ID == "Fish805"; // the story takes over, with no result screen
    if (isLastBoss) {
        // Started but not awaited, so the story event and the booking of the catch go ahead while
        // the leap still plays. For other fish the routine waits until the leap and fade are over.
        start(StopFishing(true, false));
        eventControl().CheckEvent("MainStoryLastBoss003#");
    } else {
        co_await StopFishing(true, true);
    }

    UIResult& result = *ui().m_Result;
    // Level and experience are read before the catch is booked; the animation and the level-up
    // test further down compare against these old values.
    const int levelBefore = playerData().GetLv();
    const int64_t expBefore = playerData().GetExp();
    result.UpdateResultExp();

    const float size = fishing::landedSize(GetSizeRandom(fish.m_SizeMin, fish.m_SizeMax), m_BaitEffect, fish.m_SizeMax);
    const Strings values = gameManager().UpdatePlayerData(*m_FishTarget, size);
    // Back to full HP, or the next meeting would start from the wounds of an earlier attempt.
    if (fishing::isBossLike(fish.m_ID))
        playerData().SetBossFishLife(fish.m_ID, fish.m_HP);
    if (!isLastBoss) {
        result.UpdateResultData(*m_FishTarget, values);
        result.ResultShow();
    }
    // From here m_FishTarget is null, so everything that needs the actor, the booking and the
    // result data, has to come before.
    removeHookedFish();
    releaseCalledFish();
    playerData().AddClear(1);
    co_await seconds(0.75f);

    // Passes the place of the size in the species' range: 50 in a range of 20 to 60 gives 0.75.
    if (!isLastBoss)
        SizeEvent((GameUtils::GetFishItemSize(values) - fish.m_SizeMin) / (fish.m_SizeMax - fish.m_SizeMin));
    co_await result.ExpAnimation(levelBefore, expBefore, fishing::experienceGain(fish.m_Exp, fish.m_Lv, levelBefore));
    m_LevelUp = playerData().GetLv() != levelBefore;
    if (m_LevelUp)
        Pro::Instance().addLog("つりテクアップ", number::toText(playerData().GetLv()));
    if (!isLastBoss) {
        if (m_LevelUp)
            start(result.ShowLevelUp());
        // The result can be closed only now, after the experience has been counted up, because
        // FishingResultClose also needs the Result phase.
        result.m_Close->setInteractable(true);
        m_phase = Phase::Result;
    }
    ClearEvent();
    refreshRadar();
    closeAttempt();
}

float FishingControl::GetSizeRandom(float sizeMin, float sizeMax) const
{
    // The draw is stretched over the curve's intervals and interpolated between two samples. With
    // samples 0, 0.2 and 1, a draw of 0.75 gives place 1.5 and share 0.6, so a range of 20 to 60
    // yields 44. The curve needs at least two samples.
    const float place = Random::range(0.0f, 1.0f) * float(m_SizeCurve.size() - 1);
    // A draw of exactly 1 would land on the last sample, which has no successor; the limit keeps
    // it in the last interval.
    const size_t sample = std::min(size_t(place), m_SizeCurve.size() - 2);
    const float share = std::lerp(m_SizeCurve.at(sample), m_SizeCurve.at(sample + 1), place - float(sample));
    return (sizeMax - sizeMin) * share + sizeMin;
}

void FishingControl::SizeEvent(float shareOfRange)
{
    if (fishing::isBossLike(hooked().m_ID)) {
        gameManager().StopBGM(GameManager::NoFade);
        // A boss has its own sound whatever its size. For other fish a null fanfare means that no
        // sound is played.
        playSound("result_boss");
    } else if (const char* fanfare = fishing::sizeFanfare(shareOfRange)) {
        playSound(fanfare);
    }
}

Routine FishingControl::FishingResultClose(bool isAnimation)
{
    if (!canCloseResult())
        co_return;
    // A second close during the animation finds the phase changed and does nothing.
    m_phase = Phase::Busy;
    co_await ui().m_Result->ResultClose(isAnimation);
    // The header and footer come back only after an animated close that the story has not limited;
    // the phase returns to Idle either way.
    ChangeFishing(false, isAnimation && !m_ResultLimit);
    // A catch leaves its refill until here, so no new fish are added while the result is open.
    refill();
    ui().m_Header->BaitEffectInfoButton(true);
    ResultEvent();
    refreshRadar();
}

Routine FishingControl::FishingRetryCancel()
{
    if (m_phase != Phase::Lost)
        co_return;
    m_phase = Phase::Busy;
    popups().RetryPop(false);
    // Saved before the loss plays out; giving up after a defeat keeps the damage done to a boss.
    keepBossWounds();
    co_await FailedFishing();
}

Routine FishingControl::FailedFishing()
{
    co_await StopFishing(false, true);
    removeHookedFish();
    releaseCalledFish();
    ChangeFishing(false, true);
    FaildEvent();
    refill();
    // The actor is already gone here, but hooked() still answers from m_LastHooked.
    if (contains(MarkedAfterLoss, hooked().m_ID))
        markFish(hooked().m_ID);
    closeAttempt();
    refreshRadar();
}

Routine FishingControl::CancelFishing()
{
    if (!canCancel())
        co_return;
    m_phase = Phase::Busy;
    // Clearing m_IsChecking stops CheckFishList from hooking a fish during the waits below.
    m_IsChecking = m_IsFishing = false;
    // A cancel can come before the bite or in the middle of the battle, and only the second has a
    // fish to free and remove.
    const bool hadFish = bool(m_FishTarget);
    reelIn();
    playSound(hadFish ? "puchi" : "hyun");
    if (hadFish) {
        // Item effects are checked only if a fish had bitten; a cast called off earlier skips this
        // step.
        CheckItemEffect();
        keepBossWounds();
        unhook();
        dartAway(*m_FishTarget);
        co_await seconds(0.5f);
        m_FishTarget->FishDestroy(FadeTime);
    }
    scatterOthers();
    co_await seconds(0.5f);

    if (hadFish)
        removeHookedFish();
    // Comes after scatterOthers, which still needs the list that is cleared here.
    releaseCalledFish();
    ChangeFishing(false, true);
    refill();
    ui().m_Header->BaitEffectInfoButton(true);
    ui().m_Fishing->CloseOnigiriEffect();
    playerData().SetlastDate();
    CancelEvent(hadFish);
    refreshRadar();
}

// Needs a fish on the hook, and takes 1 second in all: 0.5 for the movement alone and 0.5 for the
// fade.
Routine FishingControl::StopFishing(bool clear, bool sound)
{
    reelIn();
    unhook();
    if (sound)
        playSound(clear ? "basha" : "puchi");
    if (clear)
        leapOut(*m_FishTarget);
    else
        dartAway(*m_FishTarget);
    co_await seconds(0.5f);
    // After the last boss, ClearFishing does not wait and may have removed the fish by now, so the
    // reference is tested again.
    if (m_FishTarget)
        m_FishTarget->FishDestroy(FadeTime);
    co_await seconds(FadeTime);
}

// Also used for a refused cast, when nothing is hooked, so it touches only the screen and the
// angler.
void FishingControl::reelIn()
{
    UIFishing& screen = *ui().m_Fishing;
    screen.FishingUIClose(true);
    screen.showCancel(false);
    screen.PlayerHPClose();
    screen.EnemyHPClose();
    screen.FishingHitPop(false);
    screen.m_Tap->setInteractable(true);
    player().m_Chara->FishingAnimationCatch();
}

void FishingControl::unhook()
{
    Node& actor = m_FishTarget->node();
    tween::kill(actor);
    // Undoes what FixFishDirection set up: the fish leaves the angler's rig and gets its normal
    // scale back, so that it can move on its own. The kill before it ends a turn that may still be
    // running.
    actor.setParent(nullptr);
    actor.setScale(1);
    m_FishTarget->m_EventIcon->hide();
    m_FishTarget->showMarker(false);
    // The delay of 0.55 and the zoom of 0.4 end at 0.95 seconds, just inside the 1 second that
    // StopFishing takes.
    zoomTo(GameConstant::CAMERA_SIZE_STAGE).delay(0.55f).ease(Ease::InOutSine); // over before a story scene can zoom
}

void FishingControl::leapOut(FishControl& fish) const
{
    const Node& rig = *player().m_Chara->m_FishingAnime;
    const Vec2 top = rig.child("Get_01").position(), hands = rig.child("Get_02").position();
    const bool isEndOn = CharaControl::heading(player().m_Chara->m_Direction).x == 0;
    const Vec2 rise = fish.node().position() + Vec2(isEndOn ? 0.9f : 0, 1.2f); // round the angler, not across the face
    splash(m_Splash);
    fish.FishCatch();
    fish.FishChangeFlipY(hands.x > rise.x); // turned to the right, it would be belly up
    // The path runs from above the water over the top point to the hands in 1 second. StopFishing
    // starts the fade halfway, so the fish vanishes as it arrives.
    const TweenPath arc{.points = {rise, top, hands}, .type = PathType::CatmullRom, .turn = true, .artHeading = 180};
    tween::path(fish, arc, 1).ease(Ease::Linear);
    fish.node().setScale(0.4f);
    tween::scale(fish, 0.85f, 0.35f).ease(Ease::OutBack);
}

void FishingControl::dartAway(FishControl& fish) const
{
    splash(m_Ripple);
    fish.FishLeave();
    const Vec2 away = CharaControl::heading(player().m_Chara->m_Direction);
    fish.FishMove(fish.node().position() + away * 0.9f, 1, true, PathType::Linear);
}

void FishingControl::keepBossWounds()
{
    // FishStateSettings reads this record at the next bite. Other fish leave no record and start
    // fresh.
    if (fishing::isBossLike(hooked().m_ID))
        playerData().SetBossFishLife(hooked().m_ID, m_FishHP);
}

void FishingControl::removeHookedFish()
{
    // The order matters: the list entry is found through m_FishTarget, so it goes before the
    // reference is cleared, and the spawner can forget the fish only once it has been destroyed.
    removeFirst(m_FishTargetList, m_FishTarget);
    m_FishTarget->node().destroy();
    m_FishTarget = nullptr;
    m_FishSpawner->FishDestroy();
}

void FishingControl::releaseCalledFish()
{
    for (const Ref<FishControl>& fish : m_FishTargetList) {
        // Fish may have been destroyed since they were called, so each reference is tested.
        if (fish)
            fish->m_IsBattle = false;
    }
    m_FishTargetList.clear();
}

void FishingControl::refill()
{
    // Three things hold back the refill: no current spawner, a pause set for the attempt's end,
    // and the spawner's own lock, which FishSpawn would not check.
    if (m_FishSpawner && !m_SpawnPause && !m_FishSpawner->m_SpawnLock)
        start(m_FishSpawner->FishSpawn(false));
}

void FishingControl::closeAttempt()
{
    // Shared by the catch and the loss, which both follow a bite. CancelFishing does these steps
    // itself, because there the item check depends on whether a fish was hooked.
    CheckItemEffect();
    m_IsChecking = m_IsFishing = false;
    ui().m_Fishing->CloseOnigiriEffect();
    playerData().SetlastDate();
}
