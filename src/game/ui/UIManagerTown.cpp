// The buttons that act on the stage: its offers, talking and looking, and everything round fishing.
#include "base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/UIText.h"
#include "game/fishing/FishingControl.h"
#include "game/fishing/UIFishing.h"
#include "game/fishing/UIResult.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/MainScene.h"
#include "game/stage/GameMain.h"
#include "game/stage/TouchController.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "shell/SoundManager.h"

namespace {

// Looks the fishing control up through the stage at each call instead of keeping it, so the
// handlers below use the current stage's own. The stage must have one.
FishingControl& angling()
{
    return *gameMain().m_Fishing;
}

} // namespace

void UIManager::OnUnlockPopEnter()
{
    playSound("shop");
    start(gameMain().UnlockAreaAnimation(true, true));
    m_Pop->UnlockPop(false);
}

void UIManager::OnUnlockPopCancel()
{
    playSound("cancel");
    m_Pop->UnlockPop(false);
    // Refusing lets the player touch the stage again at once. Accepting starts the unlocking
    // animation instead, and does not restart the touch check here.
    gameManager().m_Touch->StartTouchCheck();
}

void UIManager::OnOpenPopEnter01()
{
    playSound("enter");
    start(gameMain().OpenBox());
    m_Pop->OpenPop01(false);
}

// The offer stays until the video's reward arrives.
void UIManager::OnOpenPopEnter02()
{
    mainScene().PlayRewardOpenBox();
}

// Does the same harvest as OnOpenPopEnter05. GetHarvest is not told the crop, so the two differ
// only in the popup that they close.
void UIManager::OnOpenPopEnter04()
{
    playSound("enter");
    start(gameMain().GetHarvest());
    m_Pop->OpenNinjin01(false);
}

void UIManager::OnOpenPopEnter05()
{
    playSound("enter");
    start(gameMain().GetHarvest());
    m_Pop->OpenKabu01(false);
}

void UIManager::OnOpenPopEnter06()
{
    playSound("enter");
    // Unlike the box's offer, this one closes as soon as the video is asked for, without waiting
    // for its reward.
    mainScene().PlayRewardDiaFountain();
    m_Pop->OpenDiaFountain(false);
}

void UIManager::OnOpenPopEnter07()
{
    playSound("enter");
    mainScene().PlayRewardMoneyTree();
    m_Pop->OpenMoneyTree(false);
}

void UIManager::OnClosePopDiaFountain03()
{
    playSound("cancel");
    m_Pop->OpenDiaFountain03(false);
}

void UIManager::OnClosePopMoneyTree03()
{
    playSound("cancel");
    m_Pop->OpenMoneyTree03(false);
}

void UIManager::OnOpenPopCancel()
{
    playSound("cancel");
    // One cancel button serves several offers, so this closes them without needing to know which
    // is open.
    m_Pop->closeOffers();
}

void UIManager::OnShowText()
{
    // A press is ignored while a text is open or still closing, so it cannot start the text a
    // second time.
    if (!m_Text->m_TextClosing && !m_Text->node().isShown())
        gameMain().ShowText();
}

void UIManager::OnNextText()
{
    playSound("text");
    gameMain().NextText();
}

void UIManager::OnSelect01()
{
    playSound("enter");
    eventControl().SelectEvent01();
}

void UIManager::OnSelect02()
{
    playSound("enter");
    eventControl().SelectEvent02();
}

void UIManager::OnTargetChecking()
{
    logInfo("Check");
    // An open text blocks the check before any sound is played. Past this point the stage must
    // have a target that carries an EventObject.
    if (m_Text->node().isShown())
        return;
    playSound("enter");
    gameMain().TargetChecking(gameMain().m_CheckTarget->get<EventObject>().m_ID);
}

void UIManager::OnFishingStart()
{
    // Life is tested before the room left for fish, so a player short of both sees only the life
    // popup. A gauge exactly at lowLife already counts as too low, and so does a limit of exactly
    // 0.
    if (m_Footer->m_LifeGauge->value() <= UIFooter::lowLife) {
        m_Pop->LifePop(true);
    } else if (playerData().GetAquaFishLimit() <= 0) {
        m_Pop->FishingLimitPop(true);
    } else {
        m_Pop->closeOffers(); // one would cover the battle
        start(angling().StartFishing());
    }
}

void UIManager::OnFishingCancel()
{
    // Tested before the sound, so a press that comes too early or too late is silent.
    if (!angling().canCancel())
        return;
    playSound("cancel");
    start(angling().CancelFishing());
}

void UIManager::OnShowFishingLitePop()
{
    // The gauge is full at 1, and there is then nothing to refill: at 0.5 the popup opens, at 1
    // the press does nothing.
    if (m_Footer->m_LifeGauge->value() >= 1)
        return;
    playSound("enter");
    m_Pop->LifePop(true);
}

void UIManager::OnCloseFishingLitePop()
{
    playSound("cancel");
    m_Pop->LifePop(false);
}

// The popup offers this only to a player who can pay.
void UIManager::OnRechargeHalf()
{
    playSound("use02");
    m_Pop->LifePop(false);
    // The price comes from UIPop, which makes the offer, so what is asked and what is taken share
    // one constant.
    gameManager().RemoveItem("Dia", UIPop::halfLifeDiamonds);
    angling().RechargeHalfLife();
    UpdateCoin(playerData().GetMoney());
}

void UIManager::OnRechargeAll()
{
    // Only asks for the video: neither the life nor the popup is changed here.
    mainScene().PlayRewardLifeStage();
}

void UIManager::OnFishingTap()
{
    // A tap counts only while the tap button is active. The pointer's place at that moment is what
    // DamageCheck judges.
    if (m_Fishing->m_Tap->isInteractable())
        start(angling().DamageCheck(m_Fishing->m_Pointer->anchoredPosition()));
}

void UIManager::OnFishingResultClose()
{
    // Keeps a second press from closing the result twice, and waits until the fishing control
    // allows it to close.
    if (m_Result->m_ResultClosing || !angling().canCloseResult())
        return;
    playSound("cancel");
    start(angling().FishingResultClose(hasFlag("LimitFishButton")));
    // The catch may have changed the level and the quest's progress, so both displays are
    // refreshed.
    m_Footer->UpdateLevel();
    m_Header->CheckQuestInfo();
}

void UIManager::OnLockChange()
{
    // With no fish hooked yet there is nothing to lock. The GUID marks this single catch, where
    // m_ID would name its whole kind.
    if (const auto& fish = angling().m_LastHooked)
        gameManager().UpdateFishLock(fish->m_GUID, m_Result->m_Lock->isOn());
}

void UIManager::OnRetryFishing()
{
    playSound("use02");
    mainScene().PlayRewardLifeBattle();
}

void UIManager::OnRetryCancel()
{
    start(angling().FishingRetryCancel());
}

void UIManager::OnCancelBaitItem()
{
    playSound("cancel");
    // The display and the bait's effect are ended together, so the header never shows a bait that
    // was cancelled here.
    m_Header->CloseBaitEffectInfo();
    angling().CancelBait();
}

void UIManager::OnCloseFishingLimit()
{
    playSound("cancel");
    m_Pop->FishingLimitPop(false);
}
