/*
 * Keeps one background track going and repeats a sound effect on request. m_PlayBGM names the
 * wanted track, and startMusic loads and plays it through loadAndPlay. Each new start stops one
 * that is still waiting for its package, so an earlier request cannot come in late.
 */
#include "game/scenes/GameManager.h"
#include "shell/SoundManager.h"

namespace {

constexpr float areaChangeOver = 0.5f;

SoundManager& sound()
{
    return SoundManager::Instance();
}

void silence(float fadeSeconds)
{
    if (fadeSeconds == GameManager::NoFade)
        sound().stopBGM();
    else
        sound().stopFadeBGM(fadeSeconds);
}

} // namespace

void GameManager::PlayBGM(const std::string& _BGM, float _Time)
{
    if (_BGM == m_PlayBGM)
        return;
    // An empty name keeps the present track and starts it again.
    if (!_BGM.empty())
        m_PlayBGM = _BGM;
    startMusic(_Time);
}

void GameManager::StopBGM(float _Time)
{
    // With the name left in place, the next PlayBGM of the same track would return early and stay
    // silent.
    m_PlayBGM.clear();
    m_musicStart.stop();
    silence(_Time);
}

Routine GameManager::ChangeBGM(std::string _BGM, float _Time)
{
    if (!_BGM.empty())
        m_PlayBGM = _BGM;
    silence(_Time);
    // Waits out the fade, and a negative time counts as none.
    co_await seconds(std::max(_Time, 0.0f));
    startMusic(_Time);
}

void GameManager::ChangeAreaBGM(const std::string& _BGM)
{
    if (_BGM == m_PlayBGM)
        return;
    m_ChangeBGM.stop();
    m_ChangeBGM = start(ChangeBGM(_BGM, areaChangeOver));
}

void GameManager::startMusic(float fadeSeconds)
{
    m_musicStart.stop();
    if (!m_PlayBGM.empty())
        m_musicStart = start(loadAndPlay(m_PlayBGM, fadeSeconds));
}

Routine GameManager::loadAndPlay(std::string track, float fadeSeconds)
{
    const std::string package = "bgmresources_" + track;
    if (!sound().isLoaded(package))
        sound().loadBGM(package);
    co_await until([package] { return sound().isLoaded(package); });
    if (fadeSeconds == NoFade)
        sound().playBGM(track);
    else
        sound().playFadeBGM(track, fadeSeconds);
}

void GameManager::StartLoopSE(const std::string& _SEName, float _Time)
{
    m_soundLoop = start(LoopSE(_SEName, _Time));
}

void GameManager::StopLoopSE(const std::string& _SEName)
{
    // Without a running loop the effect is left alone, since it may have been played on its own.
    if (!m_soundLoop.isRunning())
        return;
    m_soundLoop.stop();
    sound().stopSE(_SEName);
}

Routine GameManager::LoopSE(std::string effect, float period)
{
    // Plays at once, then after each period, until StopLoopSE stops the routine.
    for (;; co_await seconds(period))
        playSound(effect);
}
