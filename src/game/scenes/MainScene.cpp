/*
 * Carries the town scene from start to removal, and pays out what the player earned while away or
 * by watching an ad. _deactive stamps the time and HouchiBonus, run by _start and _active, pays
 * for the time since that stamp and then moves it on. A reward travels from PlayReward through
 * RewardedAdClosedCallback to RewardCallback, with m_EventName remembering which one was asked
 * for. Most of this waits until isPlayable holds, because the hubs are needed.
 */
#include "game/scenes/MainScene.h"

#include "base/Number.h"
#include "data/GameUtils.h"
#include "data/MyUtil.h"
#include "data/master/Pro.h"
#include "data/player/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRoot.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/aquarium/UIAquaHeader.h"
#include "game/aquarium/UIAquaPop.h"
#include "game/economy/BuildingControl.h"
#include "game/economy/QuestControl.h"
#include "game/economy/UIBuildingFooter.h"
#include "game/economy/UIBuildingHeader.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/UIText.h"
#include "game/fishing/FishingControl.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "services/ads/AdManager.h"

namespace {

constexpr auto aquarium = "Building01";
constexpr float idleSecondsBeforeQuiz = 60;
constexpr int64_t longAbsence = 10 * TimeSpan::Minute;

bool isPlayable()
{
    // The instance is tested first, so gameManager() is not called without one.
    return GameManager::m_Instance && gameManager().hasLoaded();
}

// Picks out what _remove leaves enabled, so that the last picture stays on screen while everything
// else is switched off.
bool isOnlyForShow(const Component* component)
{
    return dynamic_cast<const Drawable*>(component) || dynamic_cast<const DrawScope*>(component)
        || dynamic_cast<const Camera*>(component) || dynamic_cast<const UIRoot*>(component);
}

} // namespace

void MainScene::onCreated()
{
    SceneTemplate::onCreated();
    m_Instance = this;
}

void MainScene::_start()
{
    SceneTemplate::_start();
    AdManager& ads = AdManager::Instance();
    ads.ShowFooter();
    ads.setHouchiDisp(true, idleSecondsBeforeQuiz);
    ads.setChudanFukkiOn(true);
    AdjustUI(adjY);
    if (isPlayable())
        HouchiBonus();
    fitWidth();
}

// The tanks widen or narrow with the screen, and a resized window changes them at once.
void MainScene::fitWidth()
{
    // Compares the design's height-to-width ratio with the screen's. The same shape gives 1, and a
    // screen twice as wide at the same height gives 2. The old value is kept to tell whether the
    // tank's view must be brought back inside.
    const Vec2 screen = Screen::get().size();
    const float before =
        std::exchange(m_FixWidth, (Screen::designHeight / Screen::designWidth) / (screen.y / screen.x));
    if (before != m_FixWidth && GameManager::m_Instance && gameManager().m_Aqua)
        gameManager().m_Aqua->view().keepInside();
}

// Shifts the bars from where they now stand, so a second call would move them again. Parts at the
// top move by the shift and those at the bottom by its opposite, while x is reset to 0.
void MainScene::AdjustUI(float shift)
{
    UIManager& screens = ui();
    screens.m_adjY = adjY;

    const auto move = [](Node& bar, float by) { bar.setLocalPosition({0, bar.localPosition().y + by}); };
    move(*screens.m_HeaderFrame, shift);
    move(screens.m_Header->node(), shift);
    move(*screens.m_Info, shift);
    move(*screens.m_FooterFrame, -shift);
    move(screens.m_Footer->node(), -shift);
    move(screens.m_AquaHeader->node(), shift);
    move(*screens.m_AquaFishList->m_ListBase, shift);
    move(*screens.m_AquaCustomize, shift);
    move(*screens.m_AquaCustomizeDelete, shift);
    move(screens.m_AquaFooter->node(), -shift);
    move(screens.m_BuildingHeader->node(), shift);
    move(screens.m_BuildingFooter->node(), -shift);
}

void MainScene::HouchiBonus()
{
    logInfo("Test");
    for (const Ref<BuildingControl>& building : gameMain().m_PlayerBuildingList) {
        if (building->stands())
            building->UpdateBuilding();
    }
    // At money level 0 nothing is earned, and the time stamp is left alone.
    if (playerData().m_BuildingState.at(0)->m_MoneyLevel <= 0)
        return;
    const Shared<PlayerData::PlayerBuildingState> record = playerData().GetBuildingState(aquarium);
    const std::string now = number::toText(MyUtil::GetMsec());
    // A stamp that cannot be read is replaced by the present time, which makes the absence zero.
    if (!number::tryLong(record->m_LastTime))
        record->m_LastTime = now;
    // A clock that was set back takes nothing out of the store.
    const int64_t away = std::max<int64_t>(MyUtil::getElapsedTime(number::toLong(record->m_LastTime)), 0);
    // m_Money is the hourly rate. Multiplying before dividing keeps the part hours: 120 an hour
    // over 90 seconds gives 10800 / 3600 = 3, where dividing first would give 0. The next line
    // adds what was already stored and caps the sum at the limit, so 98 stored under a limit of
    // 100 ends at 100.
    const int64_t earned = record->m_Money * (away / TimeSpan::Second) / 3600;
    const int stored = int(std::min<int64_t>(record->m_Limit, earned + record->m_LastMoney));
    playerData().SetBuildingLastMoney(aquarium, stored);
    // The time away is paid for now. A save from here on, the start-up's backup among them, must not leave it to be
    // paid again by the next start, after a kill or a restore.
    playerData().SetBuildingLastTime(aquarium, now);
    // The loop above ran before the payment, so the first building is updated again to take in the
    // new amount.
    gameMain().m_PlayerBuildingList.at(0)->UpdateBuilding();
    // The message needs both ten minutes away and a store at least half full, so short breaks pass
    // quietly.
    if (away >= longAbsence && stored >= record->m_Limit / 2) {
        popups().HouchiPop(true);
        ui().m_Footer->CheckFishInfo();
    }
}

void MainScene::_active()
{
    SceneTemplate::_active();
    logInfo("_active");
    if (!isPlayable())
        return;
    gameMain().m_PlayerBuildingList.at(0)->m_Event->m_Value.at(GameUtils::BuildingEventValue::Time).clear();
    gameMain().m_Fishing->InitLife();
    gameMain().CheckUpdate();
    ui().m_Header->CheckQuestInfo();
    playerData().SetlastDate();
    // Pays from the stamp that _deactive left, or from the last payment if that is later.
    HouchiBonus();
}

void MainScene::_deactive()
{
    SceneTemplate::_deactive();
    logInfo("_deactive");
    if (!isPlayable())
        return;
    // Indoors the position is not recorded, and the earlier record stands.
    if (!gameMain().m_IsInside)
        playerData().SetLastPosition();
    // Stamped before the save, so that the saved state holds the moment the absence began.
    playerData().SetBuildingLastTime(aquarium, number::toText(MyUtil::GetMsec()));
    playerData().SetlastDate(); // before the save, or the next start would repeat a refill made since the last
    // Nothing is saved in the middle of an event or while its text is shown. The stamps above are
    // then held in memory only.
    if (!eventControl().m_IsEvent && !ui().m_Text->node().isShown())
        saveData().SaveAllState();
    gameMain().drawFarmGoods();
}

// The scene stays on screen until the cover is over it, but as a still picture: its hubs are gone.
void MainScene::_remove()
{
    SceneTemplate::_remove();
    AdManager::Instance().CloseFooter();
    for (Component* component : Engine::get().sceneRoot().componentsBelow(Node::Search::All)) {
        // Routines and tweens are stopped even on components that stay enabled, since they could
        // still reach for hubs that are about to go.
        component->stopAllRoutines();
        tween::kill(component->node());
        if (!isOnlyForShow(component))
            component->setEnabled(false);
    }
    PlayerData::m_Instance = nullptr;
    // Destroyed last, once nothing stopped above can call on it.
    gameManager().destroy();
}

// The name given here and in the methods below must match one that RewardCallback compares, or
// only the Dia would be given.
void MainScene::PlayRewardLifeStage()
{
    playLoggedReward("LifeStage", Pro::Instance().rewardLifeStageLog, "ライフ全回復");
}

void MainScene::PlayRewardLifeBattle()
{
    playLoggedReward("LifeBattle", Pro::Instance().rewardLifeBattleLog, "ライフ全回復(バトル中)");
}

void MainScene::PlayRewardOpenBox()
{
    playLoggedReward("BoxOpen", Pro::Instance().rewardOpenBoxLog, "豪華な宝箱");
}

void MainScene::PlayRewardUnlockAqua()
{
    playLoggedReward("UnlockIkesu", Pro::Instance().rewardAquaLog, "いけす開放");
}

void MainScene::PlayRewardDiaFountain()
{
    playLoggedReward("GetDia", Pro::Instance().rewardDiaFountainLog, "ダイヤ噴水");
}

void MainScene::PlayRewardMoneyTree()
{
    playLoggedReward("GetMoney", Pro::Instance().rewardMoneyTreeLog, "お金のなる木");
}

void MainScene::PlayRewardQuestReset()
{
    playLoggedReward("QuestReset", Pro::Instance().rewardQuestResetLog, "クエスト更新");
}

void MainScene::PlayRewardAquaFood()
{
    PlayReward("AquaFood");
}

void MainScene::playLoggedReward(const std::string& name, int& counter, const std::string& label)
{
    PlayReward(name);
    // The counter belongs to Pro and rises with each request, whether or not the ad is watched to
    // its end.
    Pro::Instance().addLog(label, number::toText(++counter));
}

void MainScene::PlayReward(const std::string& _EventName)
{
    AdManager& ads = AdManager::Instance();
    // Leaves before m_EventName is overwritten, so the ad that is playing still pays its own
    // reward.
    if (ads.IsPlayingRewardedAd())
        return;
    m_EventName = _EventName;
    // In test mode the reward comes at once, without an ad.
    if (gameManager().m_TestMode)
        return RewardedAdClosedCallback(RewardedAdResult::Finished);
    ads.OnRewardedAdClosed.unsubscribe(*this); // a refused request leaves its subscription behind
    ads.OnRewardedAdClosed.subscribe(
        *this, [this](RewardedAdResult result, VideoAdErrorDetail) { RewardedAdClosedCallback(result); });
    ads.PlayRewardedAd(m_EventName);
}

void MainScene::RewardedAdClosedCallback(RewardedAdResult result)
{
    // Unsubscribed before anything else, so one closed ad pays once. A canceled ad then ends
    // without a message, and other failures show one.
    AdManager::Instance().OnRewardedAdClosed.unsubscribe(*this);
    if (result == RewardedAdResult::Finished)
        RewardCallback();
    else if (result != RewardedAdResult::Canceled)
        popups().VideoNgPop(true);
}

void MainScene::RewardCallback()
{
    GameMain& stage = gameMain();
    if (m_EventName == "LifeStage") {
        popups().LifePop(false);
        stage.m_Fishing->RechargeAllLife();
    } else if (m_EventName == "LifeBattle") {
        start(stage.m_Fishing->RetryFishing());
    } else if (m_EventName == "BoxOpen") {
        popups().OpenPop02(false);
        start(stage.OpenBox());
    } else if (m_EventName == "UnlockIkesu") {
        gameManager().m_Aqua->UnlockAquaEnter();
        UIAquaPop& pop = *ui().m_AquaPop;
        UIAquaFooter& footer = *ui().m_AquaFooter;
        pop.m_AquaUnlock->hide();
        // The argument says whether to lock, so false opens the button.
        footer.LockAquaFishListButton(false);
        footer.LockAquaCustomizeButton(false);
        pop.m_AquaLock->hide();
        pop.m_AquaLockBase->hide();
        footer.m_MoveFishButton->show();
        footer.m_SellFishButton->show();
        footer.m_FishListButton->show();
    } else if (m_EventName == "GetDia") {
        start(stage.GetDiaFountain());
    } else if (m_EventName == "GetMoney") {
        start(stage.GetMoneyTree());
    } else if (m_EventName == "QuestReset") {
        start(stage.m_Quest->ReloadQuest());
    } else if (m_EventName == "AquaFood") {
        gameManager().m_Aqua->FoodEnter("Food03");
    }
    // Comes on top of whichever reward was chosen. Rewards begun with start() may still be running
    // at this point.
    gameManager().giveItem("Dia");
    gameManager().refreshMoneyLabels();
    ui().m_Header->PlayDiaget();
}
