// The gauge battle: its set-up, one exchange for each tap, and the retry after a defeat.
#include "game/fishing/FishingControl.h"

#include "data/player/PlayerData.h"
#include "engine/ui/Button.h"
#include "game/Hubs.h"
#include "game/fishing/UIFishing.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "shell/SoundManager.h"

using fishing::Zone;

namespace {

constexpr float ExchangeTime = 1.25f;

void playExchangeSounds(Zone zone, bool blocked)
{
    // The block counts only for a miss; a hit plays the reel and then its own sound.
    if (zone == Zone::Miss) {
        playSound(blocked ? "block" : "ng");
        return;
    }
    playSound("reel");
    playSound(zone == Zone::Critical ? "crit" : "ok");
}

} // namespace

void FishingControl::FishStateSettings()
{
    const FishData::FishParam& fish = hooked();
    UIFishing& screen = *ui().m_Fishing;

    m_GaugeSize = fishing::zoneWidth(fish.m_Power);
    if (fish.m_ID == "Fish805")
        screen.showOnlyLine();
    else
        start(screen.SetFishRangeSize(m_GaugeSize, 0, true));
    ui().SetFishPointerSpeed(fish.m_Agility / 100);

    // A boss can carry wounds over from an earlier attempt, and a negative record means there are
    // none. With 200 HP and a record of 80, the fight starts at 80 and the bar at 0.4. Other fish
    // start at full HP.
    const int recorded = fishing::isBossLike(fish.m_ID) ? playerData().GetBossFishLife(fish.m_ID) : -1;
    m_FishHP = recorded < 0 ? fish.m_HP : recorded;
    screen.InitEnemyDamage(float(m_FishHP) / float(fish.m_HP));
}

Routine FishingControl::DamageCheck(Vec2 position)
{
    // Taps outside the Battle phase are dropped. Busy then holds for the whole exchange, so one
    // tap cannot start a second exchange, and a cancel cannot cut in before the HP is settled.
    if (m_phase != Phase::Battle)
        co_return;
    m_phase = Phase::Busy;
    UIFishing& screen = *ui().m_Fishing;
    const Zone zone = screen.zoneAt(position.x);
    // An effect of -1 or 0 blocks nothing. A blocked miss costs the player no life and uses up one
    // charge; hits leave the charges alone.
    const bool blocked = zone == Zone::Miss && m_OnigiriEffect > 0;
    const int level = playerData().GetLv();
    const float taken = blocked ? 0 : fishing::playerDamage(zone, level, hooked().m_Lv, m_StaminaEffect);
    const float dealt = fishing::fishDamage(zone, level, hooked().m_Lv);

    playExchangeSounds(zone, blocked);
    screen.beginExchange();
    screen.FishingDamageSlider(zone);
    if (blocked) {
        --m_OnigiriEffect;
        screen.UseOnigiriEffect();
    } else if (zone == Zone::Miss) {
        screen.FishingFailedPop();
    } else {
        splash(m_Splash);
    }
    // Life is taken before the bar is animated, since the next line reads the new life as a share
    // of the maximum.
    UseHitLife(taken);
    screen.PlayerDamageAnimation(playerData().GetLife() / playerData().GetMaxLife());
    // The share is of the fish's full HP, not of what is left: 25 dealt to a fish with 100 HP
    // moves the bar by 0.25.
    screen.EnemyDamageAnimation(dealt / float(hooked().m_HP));
    screen.ShowPlayerDamagePop(taken);
    screen.ShowEnemyDamagePop(dealt);
    co_await seconds(ExchangeTime);

    screen.endExchange();
    // Fractions of damage are dropped and the HP stops at 0: 10 HP less 3.7 leaves 7, and less 12
    // leaves 0. The fish is tested first, so if both sides run out in one exchange it is a catch.
    m_FishHP = std::max(m_FishHP - int(dealt), 0);
    if (m_FishHP == 0)
        start(ClearFishing());
    else if (playerData().GetLife() <= 0)
        loseBattle();
    else
        m_phase = Phase::Battle;
}

void FishingControl::loseBattle()
{
    // Must come first: RetryFishing and FishingRetryCancel both do nothing unless the phase is
    // Lost.
    m_phase = Phase::Lost;
    ui().m_Fishing->FishingUIClose(false);
    ui().m_Fishing->showCancel(false);

    const std::string& id = hooked().m_ID;
    // The first fish never offers a retry; the second withholds it only while its story flag is
    // set.
    const bool storyNeedsDefeat = id == "Fish902" || (id == "Fish800" && hasFlag("BossEvent001-2"));
    if (storyNeedsDefeat || m_RetryCancel) {
        start(FishingRetryCancel());
        return;
    }
    playSound("dead");
    popups().RetryPop(true);
}

Routine FishingControl::RetryFishing()
{
    if (m_phase != Phase::Lost)
        co_return;
    playSound("use02");
    // Only the player is restored. m_FishHP is not touched, so the battle resumes with the damage
    // dealt so far.
    playerData().SetLife(int(playerData().GetMaxLife()));
    showLife();
    popups().RetryPop(false);

    UIFishing& screen = *ui().m_Fishing;
    screen.FishingUIShow();
    screen.showCancel(true);
    screen.PlayerHPReset();
    m_phase = Phase::Battle;
}
