/*
 * Drives timed item effects from the player data. An effect's id is matched to a Family, a row of
 * header and fishing callbacks, so the timer code needs no branch per kind. Init opens the panels
 * of effects still running, then makes a first timer pass. EffectTimer splits the effects by time
 * left: running ones refresh the glow, the header time and the fishing factor, while expired ones
 * are undone and dropped from the list.
 */
#include "game/fishing/EffectControl.h"

#include "base/Log.h"
#include "data/master/ItemData.h"
#include "engine/animation/ClipPlayer.h"
#include "game/Hubs.h"
#include "game/fishing/FishingControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"

namespace {

using Effect = PlayerData::PlayerEffectState;

struct Family {
    std::initializer_list<std::string_view> idParts;
    void (UIHeader::*open)(const Template& icon);
    void (UIHeader::*showTime)(TimeSpan left);
    void (UIHeader::*close)();
    void (*apply)(FishingControl& fishing, float strength);
    float restingStrength = 1;
};

// Cook has no open callback, so showPanel passes over it; its time is still updated and its panel
// closed like the others.
const Family Cook{{"Cook"},
                  nullptr,
                  &UIHeader::UpdateCookEffectTimer,
                  &UIHeader::CloseCookEffectInfo,
                  [](FishingControl& fishing, float strength) { fishing.m_FoodEffect = strength; }};
const Family Sprinkle{{"Sprinkle", "Effect04"},
                      &UIHeader::ShowSprinkleEffectInfo,
                      &UIHeader::UpdateSprinkleEffectTimer,
                      &UIHeader::CloseSprinkleEffectInfo,
                      [](FishingControl& fishing, float strength) { fishing.m_SprinkleEffect = strength; }};
const Family Radar{{"Radar", "Effect02"},
                   &UIHeader::ShowRadarEffectInfo,
                   &UIHeader::UpdateRadarEffectTimer,
                   &UIHeader::CloseRadarEffectInfo,
                   [](FishingControl& fishing, float strength) { fishing.m_RadarEffect = strength; }};
const Family Stamina{{"Effect01"},
                     &UIHeader::ShowStaminaEffectInfo,
                     &UIHeader::UpdateStaminaEffectTimer,
                     &UIHeader::CloseStaminaEffectInfo,
                     [](FishingControl& fishing, float strength) { fishing.m_StaminaEffect = strength; }};
// The strength is cut to a whole number here, so 2.7 counts as 2, and the resting value is 0 where
// the other families return to 1.
const Family Box{{"Effect03"},
                 &UIHeader::ShowBoxEffectInfo,
                 &UIHeader::UpdateBoxEffectTimer,
                 &UIHeader::CloseBoxEffectInfo,
                 [](FishingControl& fishing, float strength) { fishing.m_BoxEffect = int(strength); },
                 0};

const Family* familyOf(std::string_view itemId)
{
    // The first family with a matching part wins, so an id that held both "Cook" and "Effect01"
    // would count as Cook. A new part must not occur inside the ids of another family.
    for (const Family* family : {&Cook, &Sprinkle, &Radar, &Stamina, &Box}) {
        for (std::string_view part : family->idParts) {
            if (text::contains(itemId, part))
                return family;
        }
    }
    return nullptr;
}

// An end time that cannot be read has passed.
TimeSpan timeLeft(const Effect& effect)
{
    const auto end = DateTime::tryParse(effect.m_EffectEndTime);
    return end ? *end - DateTime::now() : TimeSpan();
}

void CheckEffect(const Effect& effect, TimeSpan left)
{
    if (ClipPlayer& glow = *player().m_Effect; !glow.node().isShown()) {
        glow.node().show();
        glow.play();
    }
    // The factor is written again on every pass from the stored strength, so after loading a game
    // it comes back without a separate step. A running effect of unknown kind gets the glow alone.
    if (const Family* family = familyOf(effect.m_ID)) {
        (*ui().m_Header.*family->showTime)(left);
        family->apply(*gameMain().m_Fishing, effect.m_EffectState);
    }
}

// An effect of no known kind (from a damaged save) has nothing to undo, but it goes too: kept, it would glow for ever.
void RemoveEffect(const Effect& effect)
{
    logInfo("EffectOff");
    const Family* family = familyOf(effect.m_ID);
    if (!family) {
        playerData().RemoveEffectState(effect.m_ID);
        return;
    }
    (*ui().m_Header.*family->close)();
    // The factor goes back to its resting value before the record is removed; once the record is
    // gone, no later pass would reset it.
    family->apply(*gameMain().m_Fishing, family->restingStrength);
    playerData().RemoveEffectState(effect.m_ID);
    // Radar also has a mode in the fishing core, which resetting the factor does not switch off.
    if (family == &Radar)
        gameMain().m_Fishing->RadarMode(false);
}

} // namespace

void EffectControl::showPanel(const std::string& itemId)
{
    const Family* family = familyOf(itemId);
    if (family && family->open)
        (*ui().m_Header.*family->open)(itemData().GetItemParam(itemId)->m_Icon);
}

void EffectControl::Init()
{
    // Expired effects get no panel here; the EffectTimer call below removes them.
    for (const Shared<Effect>& effect : playerData().m_EffectState) {
        if (timeLeft(*effect) > TimeSpan())
            showPanel(effect->m_ID);
    }
    EffectTimer();
}

void EffectControl::EffectTimer()
{
    const Records<Effect> effects = playerData().m_EffectState; // a copy: the pass removes from the list
    // The glow goes out one pass after the last effect is removed, since this tests the copy taken
    // before the removals.
    if (effects.empty())
        player().m_Effect->node().hide();
    for (const Shared<Effect>& effect : effects) {
        // Exactly zero counts as expired, which is also what timeLeft gives for an unreadable end
        // time.
        if (const TimeSpan left = timeLeft(*effect); left > TimeSpan())
            CheckEffect(*effect, left);
        else
            RemoveEffect(*effect);
    }
}
