// From the choice of a look and a name, through the picture story, to waking up at home.
#include "data/player/PlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CircleCollider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/FirstStep.h"
#include "game/events/UIIntro.h"
#include "game/events/Verbs.h"
#include "game/save/SaveDataControl.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFade.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMiniMap.h"

using namespace scene;

namespace {

// Only y differs, by 0.8, so getting up is a straight move out of bed.
constexpr Vec2 inBed{-4.85f, 204.7f}, besideBed{-4.85f, 203.9f};

UIIntro& intro()
{
    return *ui().m_Intro;
}

Routine slides(int number)
{
    return intro().OpeningControl(number);
}

Routine offerCreation()
{
    eventOn();
    ui().m_Fade->node().show();
    fadeBlack();
    hide("Pig");
    ui().OnShowIntro();
    co_await fadeOut();
    ui().OnShowIntroCreate(true);
}

Routine beginStory()
{
    stopMusic();
    music("bgm_opening01");
    eventOn();
    fadeBlack();
    co_await fadeIn();
    intro().m_Create->hide();
    intro().m_Opening->show();
    intro().m_Dummy->setColor(Color::black());
    co_await seconds(0.5f);
    co_await fadeOut();
    co_await slides(10);
}

Routine beginNarration()
{
    co_await breakOff();
    co_await slides(1);
    co_await say("Opening002");
}

Routine turnPage(int number)
{
    // Taps are off until the slide has turned, so that none skips ahead in the meantime.
    tapOff();
    co_await slides(number);
    tapOn();
}

Routine endNarration()
{
    co_await breakOff();
    co_await slides(5);
    intro().m_Dummy->setColor(Color::black());
}

Routine putSlidesAway()
{
    co_await fadeIn();
    // Slide 7 runs alongside while the intro is closed behind the fade.
    meanwhile(slides(7));
    ui().OnCloseIntro();
}

void playMusicOfArea()
{
    // An area's first value is its music, so it needs at least one.
    areaMusic(gameMain().GetArea(playerData().GetLastAreaID())->m_Value.at(0));
}

void setPlayerTangible(bool tangible)
{
    chara("Player").m_WalkAnime->node().get<CircleCollider>().setEnabled(tangible);
}

Routine wakeUp()
{
    playerData().SetStartDate();
    eventOn();
    co_await putSlidesAway();
    ui().m_Header->m_MiniMap->node().hide();
    co_await seconds(1);
    playMusicOfArea();
    show("Pig001-1");
    // The collider is off until the player stands beside the bed, so that nothing blocks or pushes
    // her on the way.
    setPlayerTangible(false);
    chara("Player").ChangeAccessory(false);
    co_await seconds(0.1f);

    // The flag has to come before Init, since arrangeFirstMorning runs only if it is set. That in
    // turn moves the player to GameStart, so she is put in bed after it.
    addFlag("TutorialEvent000");
    eventControl().Init();
    place("Player", inBed);
    face("Player", Up);
    co_await fadeOut(2);
    co_await roll("Player", 2, 0.05f, false);
    co_await tween::move(actor("Player"), besideBed, 1);

    setPlayerTangible(true);
    if (!gameMain().m_IsInside)
        notePosition();
    eventOff();
    addFlag("IntroEventComplete");
    finish();
    // Saved last, so that the backup holds the finished opening. By the IntroEventComplete flag
    // endStory then knows a later showing for a replay.
    saveData().SaveAllStateBackUp();
}

Routine endStory()
{
    co_await breakOff();
    co_await slides(6);
    if (!hasFlag("IntroEventComplete")) {
        co_await wakeUp();
        co_return;
    }
    // It was a replay from the settings.
    co_await putSlidesAway();
    playMusicOfArea();
    co_await fadeOut(0.1f);
    eventOff();
}

} // namespace

Steps FirstStep::IntroEvent001()
{
    // The lambdas return turnPage's routine, so Step keeps them as timed. Without the return they
    // would count as instant, and the routine would be dropped instead of awaited.
    return {
        {"a", offerCreation, Fired::ByGame},
        {"b", beginStory, Fired::ByGame},
        {"bb", beginNarration, Fired::ByGame},
        {"bbb", [] { return turnPage(2); }},
        {"bbbb", [] { return turnPage(3); }},
        {"bbbbb", [] { return turnPage(4); }},
        {"bbbbbb", endNarration},
        {"c", endStory, Fired::ByGame},
    };
}
