/*
 * Sets the weather around the player from the ID of the area entered. ChangeAreaEffect picks rain,
 * snow, smoke or none and runs at most one change and one stop, held in m_weatherChange and
 * m_weatherStop. m_AreaEffect names the weather that is on, and it goes back to "None" only in
 * finishWeatherStop, once everything is hidden.
 */
#include "engine/animation/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float rainSoundPeriod = 5.95f;

std::string weatherOf(std::string_view area)
{
    constexpr std::string_view snowy[] = {"Area24", "Area25", "Area26", "Area27", "AreaEX3"};
    if (area == "Area15")
        return "Rain";
    if (area == "Area28" || area == "Area30")
        return "Smoke";
    return contains(snowy, area) ? "Snow" : "None";
}

Particles& rain()
{
    return player().m_EffectRain->get<Particles>("Particle");
}

Particles& snow()
{
    return player().m_EffectSnow->get<Particles>("Particle");
}

Sprite& tint()
{
    return player().m_EffectSmoke->get<Sprite>("Base");
}

void startFalling(Particles& particles)
{
    particles.node().show();
    particles.play();
}

// A hidden tint takes the new colour at alpha 0 first, so it fades in without passing through the
// colour it had before. One that is already shown blends from its present colour.
void tintTo(Color colour)
{
    tween::kill(tint());
    if (!tint().node().isShown())
        tint().setColor(colour.withAlpha(0));
    tint().node().show();
    tween::color(tint(), colour, fadeSeconds);
}

} // namespace

Routine GameMain::ChangeAreaEffect(std::string _AreaID)
{
    const std::string weather = weatherOf(_AreaID);
    if (hasFlag("BoatEvent004Complete"))
        player().m_Chara->ChangeLight(weather == "Smoke");
    m_weatherChange.stop();
    if (weather == "None") {
        start(StopAreaEffect());
        co_return;
    }
    // A stop that ran on would undo the new weather.
    if (m_weatherStop.isRunning()) {
        m_weatherStop.stop();
        finishWeatherStop();
    }
    m_weatherChange = start(changeWeather(weather));
    co_await m_weatherChange;
}

// Rain to snow, or snow to rain, first waits for the old weather to fade out. Snow to smoke goes
// straight on, and so does rain to rain.
Routine GameMain::changeWeather(std::string weather)
{
    // Snow and fog share their white tint, so one fades straight into the other.
    if ((weather == "Rain") != (m_AreaEffect == "Rain"))
        co_await StopAreaEffect();
    m_AreaEffect = weather;

    if (weather == "Rain") {
        startFalling(rain());
        if (!hasFlag("BoatEvent002Complete")) {
            // Rain that follows rain has not been through StopAreaEffect, so the running loop is
            // ended here before a new one starts.
            gameManager().StopLoopSE("rain");
            gameManager().StartLoopSE("rain", rainSoundPeriod);
            tintTo(PlayerControl::m_RainColor);
        }
    } else if (weather == "Snow") {
        startFalling(snow());
        tintTo(PlayerControl::m_SnowColor);
    } else {
        snow().stop();
        tintTo(PlayerControl::m_SmokeColor);
    }
    co_await seconds(fadeSeconds);
    // The snow node stays shown during the fade. If a new change stops this routine in the
    // meantime, the node is not hidden under the new weather.
    if (weather == "Smoke")
        snow().node().hide();
}

// A second caller during a fade starts no other one but waits for the same run.
Routine GameMain::StopAreaEffect()
{
    if (m_AreaEffect != "None" && !m_weatherStop.isRunning())
        m_weatherStop = start(fadeWeatherOut());
    co_await m_weatherStop;
}

Routine GameMain::fadeWeatherOut()
{
    gameManager().StopLoopSE("rain");
    rain().stop();
    snow().stop();
    tween::kill(tint());
    tween::fade(tint(), 0, fadeSeconds);
    co_await seconds(fadeSeconds);
    finishWeatherStop();
}

void GameMain::finishWeatherStop()
{
    tween::kill(tint());
    tint().node().hide();
    rain().node().hide();
    snow().node().hide();
    m_AreaEffect = "None";
}
