// What the fishing items do, and the radar's display.
#include "game/fishing/FishingControl.h"

#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/fishing/EffectControl.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/UIFishing.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "shell/SoundManager.h"

namespace {

// The bait in use is known only by its size factor.
constexpr std::pair<float, const char*> Baits[] = {{1.2f, "Bait01"}, {1.5f, "Bait02"}, {2.0f, "Bait03"}};

} // namespace

Routine FishingControl::holdUp(Item item)
{
    ui().m_Fishing->ChangeFishingButton(true);
    co_await player().ItemUseAnimation(item->m_Sprite);
    ui().m_Fishing->ChangeFishingButton(false);
}

Routine FishingControl::UseDrink(float addPower, Item item)
{
    UIFishing& screen = *ui().m_Fishing;
    co_await holdUp(item);
    m_DrinkEffect = addPower;
    playSound("stateup");
    const float width = m_GaugeSize * addPower;
    screen.ChangeFishingButton(true);
    co_await screen.SetFishRangeSize(width <= 1 ? 0 : width, 1, false);
    screen.ChangeFishingButton(false);
}

Routine FishingControl::UseOnigiri(int addPower, Item item)
{
    co_await holdUp(item);
    m_OnigiriEffect = addPower;
    ui().m_Fishing->ShowOnigiriEffect(addPower);
}

Routine FishingControl::UseEat(int addPower, Item item)
{
    eventControl().ChangeEventMode(true);
    co_await player().ItemUseAnimation(item->m_Sprite);
    eventControl().ChangeEventMode(false);
    RechargeSelectLife(addPower);
}

Routine FishingControl::UseBait(float addPower, Item item)
{
    const int held = playerData().CheckItemState(item->m_ID);
    co_await holdUp(item);
    ui().m_Header->ShowBaitEffectInfo(item->m_Name, held, item->m_Icon);
    m_BaitEffect = addPower;
}

void FishingControl::CancelBait()
{
    ui().m_Header->CloseBaitEffectInfo();
    m_BaitEffect = 1;
}

void FishingControl::CheckItemEffect()
{
    m_DrinkEffect = 1;
    m_OnigiriEffect = -1;
    int left = 0;
    for (const auto& [factor, id] : Baits) {
        if (m_BaitEffect == factor)
            left = gameManager().RemoveItem(id, 1);
    }
    if (left == -1)
        CancelBait();
    else
        ui().m_Header->CountBaitEffectInfo(left);
}

Routine FishingControl::startTimedEffect(Item item)
{
    co_await holdUp(item);
    const DateTime now = DateTime::now(), end = now.addMinutes(GameUtils::GetItemEffectTime(item->m_Value));
    playerData().SetEffectState(item->m_ID, now.toText(), end.toText(), GameUtils::GetItemEffectNum(item->m_Value));
    EffectControl::showPanel(item->m_ID);
}

Routine FishingControl::UseSprinkle(float addPower, Item item)
{
    co_await startTimedEffect(item);
    m_SprinkleEffect = addPower;
    co_await until([this] { return isIdle(); }); // a quick cast may have hooked one of the fish meanwhile
    co_await AllFishDestroy();
    gameMain().ChangeAreaFish(); // a boss that the story is waiting for comes back too
}

Routine FishingControl::UseRader(float addPower, Item item)
{
    co_await startTimedEffect(item);
    m_RadarEffect = addPower;
    RadarMode(true);
    RaderNew();
}

Routine FishingControl::UseStamina(float addPower, Item item)
{
    co_await startTimedEffect(item);
    m_StaminaEffect = addPower;
}

Routine FishingControl::UseBox(int addPower, Item item)
{
    co_await startTimedEffect(item);
    m_BoxEffect = addPower;
}

void FishingControl::RadarMode(bool active)
{
    for (const FishSpawner* spawner : stageSpawners()) {
        for (const FishControl* fish : spawner->allFish())
            fish->m_LevelIcon->setShown(active);
    }
}

void FishingControl::RaderNew()
{
    for (const FishSpawner* spawner : stageSpawners()) {
        for (const FishControl* fish : spawner->allFish())
            fish->m_LevelIcon->child(0).setShown(playerData().CheckFishState(fish->m_FishParams->m_ID) == -1);
    }
}

void FishingControl::refreshRadar()
{
    if (!isRadarOn())
        return;
    RadarMode(true);
    RaderNew();
}
