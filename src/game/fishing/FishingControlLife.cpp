// Life. The player data holds whole points; the footer's gauge also holds the progress towards the next one.
#include "game/fishing/FishingControl.h"

#include "base/DateTime.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"

namespace {

constexpr float SecondsToFill = 600; // from empty, at any level
constexpr float RechargePeriod = 0.1f;

} // namespace

void FishingControl::showLife()
{
    ui().m_Footer->SetLife(playerData().GetLife() / playerData().GetMaxLife());
}

void FishingControl::InitLife()
{
    PlayerData& data = playerData();
    if (data.GetLastDate().empty())
        return;
    const DateTime now = DateTime::now();
    // A last date still to come means that the clock was put back (or an hour was given back in autumn): no credit.
    const double away = std::max((now - DateTime::tryParse(data.GetLastDate()).value_or(now)).totalSeconds(), 0.0);
    const double most = data.GetMaxLife();
    data.SetLife(int(std::min(most * away / SecondsToFill + data.GetLife(), most)));
    showLife();
}

void FishingControl::RechargeLife()
{
    PlayerData& data = playerData();
    if (data.GetLife() >= data.GetMaxLife() || ++m_LifeTimer < Time::stepsIn(RechargePeriod))
        return;
    m_LifeTimer = 0;
    UIFooter& footer = *ui().m_Footer;
    const float share = clamp01(footer.m_LifeGauge->value() + RechargePeriod / SecondsToFill);
    data.SetLife(int(share * data.GetMaxLife()));
    footer.SetLife(share);
}

void FishingControl::UseHitLife(float cost)
{
    playerData().SetLife(int(std::max(playerData().GetLife() - cost, 0.0f)));
    showLife();
}

void FishingControl::refillLife(float share)
{
    PlayerData& data = playerData();
    data.SetLife(int(std::min(data.GetLife() + share * data.GetMaxLife(), data.GetMaxLife())));
    ui().RechargeLife(share);
}
