// The last boss: the master's call, the voice at the monument, the catch, and the waking among friends.
#include "game/events/FirstStep.h"

#include "data/player/PlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "game/events/TextControl.h"
#include "game/events/Verbs.h"
#include "game/fishing/FishingControl.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFade.h"
#include "game/ui/UIManager.h"

using namespace scene;

namespace {

constexpr auto legend = "Fish805", monumentMark = "LastBossTombstone001";
constexpr auto caller = "Master10", neighbour = "Master01", lateGuest = "LastBossMaster";
// The chapter's flags in order. Declining at the monument puts hesitated between called and
// hunting, so beginHunt() must accept both.
constexpr auto called = "MainStoryLastBoss001", hesitated = "MainStoryLastBoss001a", hunting = "MainStoryLastBoss002";
constexpr auto clearSky = "Area01"; // as a weather
// The cameras of the monument scenes use fixed points around atMonument: 84.08 lies 2.62 below its
// 86.7, and 90.7 lies 4 above. Move one and the others must move along.
constexpr Vec2 atMonument{66.58f, 86.7f}, onBeach{-17, -8.5f};
// The guests on the beach, shown, turned and hidden together. lateGuest stays out of the list
// because he comes later and the friends turn to him.
constexpr const char* friends[]{"LastBossUmi", "LastBossFugu", "LastBossArchitect",   "LastBossTetra",
                                "LastBossPod", "LastBossShio", "LastBossKurofuku100", "LastBossKurofuku101"};

// The cover that lies under the dialogue window, so that lines can be read on it.
UIFade& veil()
{
    return *ui().m_MidFade;
}

// Leaves the veil drawn for the next steps to work behind. returnToMonument() lifts the first one;
// after the second, washAshore() turns it black and wakeUp() lifts it.
Routine drawWhiteVeil()
{
    playSound("aura");
    veil().ChangeColor(Color::white());
    co_await veil().FadeIn(1);
    co_await seconds(0.5f);
}

Routine pigLooksAbout(Facing last)
{
    for (const Facing way : {Left, Right, Left}) {
        face("Pig", way);
        co_await seconds(0.5f);
    }
    face("Pig", last);
}

// Aims the camera a little under the actor: y falls downwards, so with below = 1 an actor at y -5
// is framed at y -6. The name is taken by value, since the coroutine still uses it after begin()
// has been awaited.
Routine turnTo(std::string who, float below)
{
    co_await begin();
    co_await cameraTo(actor(who).position() - Vec2(0, below), 1, false);
}

// washAshore() switches this collider off and returnHome() switches it back on; a new way out of
// the beach scene has to do the same.
CircleCollider& playerFeeler()
{
    return chara("Player").m_WalkAnime->node().get<CircleCollider>();
}

// The call

Routine masterCalls()
{
    stopMusic(1);
    marker(caller).m_EventIcon->hide();
    co_await begin();
    co_await fadeIn();
    co_await seconds(0.3f);
    warpTo(caller, "Bottom");
    face("Pig", Up);
    speaker(caller);
    conversation().CharaPosition(chara(caller), false);
    co_await raiseCurtain();
    co_await talk(caller, 2);
}

Routine stunnedSilence()
{
    playSound("shock");
    co_await breakOff();
    co_await seconds(2);
    nextText();
}

Routine setOutForIsland()
{
    stopMusic(1);
    co_await begin();
    co_await fadeIn();
    co_await zoomOut();
    show("Architect04", neighbour);
    hide(caller, "Mob118");
    co_await fadeOut();
    eventOff();
    areaMusic("bgm_area01");
    removeMapIcon("MainStoryLastBoss001");
    mapIcon("MainStoryLastBoss002");
    showProp(monumentMark);
    notePosition();
    addFlag(called);
    finish();
}

// The monument

void comeBackLater()
{
    // Step # has hidden the mark as the talk began, so a refusal has to bring it back for the next
    // visit.
    showProp(monumentMark);
    advanceFlag(called, hesitated);
}

// Player and pig are set at the monument under cover, wherever the talk began, because the later
// camera points and facings count on that spot.
Routine touchMonument()
{
    stopMusic(1);
    co_await begin();
    co_await fadeIn();
    hideProp(monumentMark);
    place("Player", atMonument);
    face("Player", Up);
    co_await pigWarp();
    face("Pig", Up);
    co_await fadeOut();
    playSound("aura");
    co_await glare();
    co_await say("MainStoryLastBoss02c");
}

Routine pigSeeksVoice()
{
    co_await begin();
    co_await hop("Pig");
    co_await seconds(0.5f);
    co_await pigLooksAbout(Up);
    nextText();
}

Routine voiceGoesOn()
{
    closeChoice();
    co_await begin();
    co_await seconds(0.5f);
    playSound("aura");
    co_await glare();
    co_await say("MainStoryLastBoss02d");
}

// The clips are started and not awaited, so the waits carry the timing: 3 seconds of the wave
// alone, 3 of the first clip, then 4 of Boss_000c. Change a clip's length and its wait must
// follow.
Routine legendRises()
{
    const Ref<Node> spectacle = prop("LastBossFishEvent01");
    co_await begin();
    co_await seconds(1);
    playSound("kiran");
    co_await glare(1);
    co_await begin();
    co_await seconds(1);
    co_await cameraTo({66.6f, 84.08f});
    spectacle->show();
    playClip(spectacle->child("Wave"));
    co_await seconds(3);
    playClip(*spectacle);
    co_await seconds(3);
    spectacle->get<ClipPlayer>().stop();
    pairFaces(Down);
    co_await seconds(0.5f);
    co_await hop("Pig");
    co_await seconds(1);
    playClip(*spectacle, "Boss_000c");
    co_await seconds(4);
    co_await cameraBack();
    windowOn();
    spectacle->get<ClipPlayer>().stop();
    spectacle->hide();
    pairFaces(Down, Up);
    music("bgm_event01");
    co_await say("MainStoryLastBoss02e");
}

Routine beginHunt()
{
    co_await curtain();
    openSpawner("Boss06", "Boss06a");
    gameManager().PlayBGM("bgm_area30", 1);
    co_await fadeOut();
    eventOff();
    removeMapIcon("MainStoryLastBoss002");
    notePosition();
    saveData().m_SavePause = false;
    // The player comes here with called, or with hesitated after a refusal, so both lead to
    // hunting.
    advanceFlag(called, hunting);
    advanceFlag(hesitated, hunting);
    finish();
}

// The catch

Routine legendIsLanded()
{
    stopMusic();
    co_await begin();
    // fadeIn() draws the cover and fadeOut() lifts it, so its colour is changed only while it is
    // off the screen: white before the first, black again after the second.
    fadeWhite();
    playSound("zaban");
    co_await fadeIn();
    co_await seconds(1);
    angling().ChangeFishing(false, true);
    co_await begin();
    co_await fadeOut(2);
    fadeBlack();
    co_await say("MainStoryLastBoss03a");
}

// Taps are off for the four seconds of the fanfare, so that they can't hurry the scene on. The
// tapOn() at the end must be reached, or the player could not go on.
Routine fanfare()
{
    tapOff();
    playSound("result_boss");
    co_await seconds(4);
    tapOn();
}

Routine lightSwallowsAll()
{
    co_await begin();
    co_await seconds(0.5f);
    co_await drawWhiteVeil();
    co_await say("MainStoryLastBoss03b");
}

// Moves the party from the sea to the island behind the white veil that lightSwallowsAll() has
// left drawn. The landing, the fish and the weather are awaited before the veil is lifted, or
// their changes would be seen.
Routine returnToMonument()
{
    co_await begin();
    place("Player", atMonument);
    changeArea("Area30");
    co_await gameMain().SetBoatOff();
    co_await begin(); // landing has brought the header and the footer back
    // Set again, so that the scene stands at the monument whatever the landing did to the
    // position.
    place("Player", atMonument);
    co_await pigWarp(Left);
    pairFaces(Down);
    notePosition(atMonument, "Area30");
    co_await angling().AllFishActive(false);
    co_await gameMain().ChangeAreaEffect(clearSky);
    co_await seconds(0.5f);
    co_await veil().FadeOut(1);
    co_await seconds(0.5f);
    veil().ChangeColor(Color::black());
    co_await pigLooksAbout(Down);
    co_await say("MainStoryLastBoss03c");
}

Routine legendAppears()
{
    co_await begin();
    co_await seconds(0.5f);
    co_await cameraTo({66.58f, 90.7f});
    playSound("aura");
    fadeWhite();
    co_await fadeIn();
    co_await seconds(0.5f);
    showProp("LastBossFishEvent02");
    co_await fadeOut();
    co_await seconds(1);
    music("bgm_opening01");
    fadeBlack();
    co_await say("MainStoryLastBoss03d");
}

Routine legendIsSpeechless()
{
    stopMusic();
    tapOff();
    playSound("shock");
    co_await seconds(2);
    tapOn();
}

void pigProtests()
{
    music("bgm_opening01");
    meanwhile(jumpWith("attack", "Pig"));
}

Routine legendLeaves()
{
    stopMusic(1);
    co_await begin();
    co_await drawWhiteVeil();
    playSound("zaban");
    co_await seconds(1.5f);
    // Removed behind the white veil, so the legend is simply gone when the picture returns.
    hideProp("LastBossFishEvent02");
    co_await say("MainStoryLastBoss03f");
}

Routine washAshore()
{
    co_await begin();
    // The veil stays drawn and only changes its colour, hiding the move from the island to the
    // beach.
    co_await veil().FadeChangeColor(Color::black(), 1);
    lieDown();
    playerFeeler().setEnabled(false);
    place("Player", onBeach);
    face("Player", Down);
    co_await pigWarp(Left);
    showAll(friends, true);
    co_await seconds(3);
    co_await say("MainStoryLastBoss04a");
}

// The celebration

Routine wakeUp()
{
    co_await begin();
    co_await zoomIn();
    co_await cameraTo(onBeach - Vec2(0, 0.1f));
    gameManager().PlayBGM("bgm_event01", 2);
    co_await veil().FadeOut(2);
    co_await standUp();
    co_await say("MainStoryLastBoss04b");
}

Routine pigWakesUp()
{
    co_await begin();
    co_await pigLooksAbout(Down);
    co_await seconds(0.5f);
    meanwhile(hop("Pig"));
    co_await say("MainStoryLastBoss04c");
}

void umiBubblesOver()
{
    meanwhile(hop("LastBossUmi"));
    pairFaces(Left);
}

Routine buildersSpeak()
{
    co_await turnTo("LastBossTetra", 1);
    pairFaces(Up);
    co_await say("MainStoryLastBoss04d");
}

Routine shioSpeaks()
{
    co_await turnTo("LastBossShio", 1);
    co_await say("MainStoryLastBoss04e");
}

Routine pigSpeaks()
{
    co_await turnTo("Player", 0.1f);
    co_await say("MainStoryLastBoss04f");
}

Routine masterArrives()
{
    co_await begin();
    // The guest will stop at y -4, which is 4.5 above the player's -8.5, so the friends look up
    // first and he looks down at the end.
    for (const char* who : friends)
        face(who, Up);
    show(lateGuest);
    co_await walk(lateGuest, {-17, -4}, 1.7f, "Bottom");
    face(lateGuest, Down);
    co_await say("MainStoryLastBoss04g");
}

Routine everyoneCheers()
{
    Strings party(std::begin(friends), std::end(friends));
    // Eight friends and these two make a party of ten. The list is copied first, as friends itself
    // must stay without them.
    party.insert(party.end(), {lateGuest, "Pig"});
    co_await startCheer(party, 5);
    co_await seconds(2);
}

// Undoes under cover what the catch and the beach have changed: area, place, collider, fishing
// state and guests. lateGuest is not among friends and needs his own hide().
Routine returnHome()
{
    co_await cameraBack(0.5f);
    // The way back was noted while the camera was still off the player.
    for (const Ref<Camera>& camera : {gameManager().m_CharaCamera, gameManager().m_LightCamera})
        camera->node().setLocalPosition({0, 0});
    co_await zoomOut();
    changeArea("Area01");
    place("Player", {0, 0});
    playerFeeler().setEnabled(true);
    chara("Player").m_IsFishing = false;
    notePosition({0, 0}, "Area01");
    co_await pigWarp(Left);
    showAll(friends, false);
    hide(lateGuest);
}

// fadeIn(3) covers the screen before returnHome() clears the beach, and the book opens only after
// the cover is lifted at home. The chapter's flag waits for lifeGoesOn(), which the game fires.
Routine fillLastPage()
{
    stopMusic();
    co_await breakOff();
    co_await everyoneCheers();
    co_await fadeIn(3);
    co_await returnHome();
    co_await fadeOut();
    areaMusic("bgm_area01");
    takeFishAway(legend);
    co_await showInBook(legend);
}

Routine lifeGoesOn()
{
    eventOff();
    co_await closeText();
    closeSpawner("Boss06", "Boss06a"); // the catch has called up another
    advanceFlag(hunting, "MainStoryLastBossComplete");
    finish();
}

} // namespace

Steps FirstStep::MainStoryLastBoss001()
{
    return {
        {"#", masterCalls},     {"a", [] { ask("いえ～い！"); }}, {"b", answered},
        {"bb", stunnedSilence}, {"c", setOutForIsland},
    };
}

// b1 and b2 answer the two choices of step a, each with a text of its own; b3 goes on to the
// monument and b4 puts the visit off.
Steps FirstStep::MainStoryLastBoss002()
{
    return {
        {"#", [] { hideProp(monumentMark); }},
        {"a", [] { ask("だいじょぶ", "まだ"); }},
        {"b1", [] { return answeredWithText("MainStoryLastBoss02b1"); }},
        {"b2", [] { return answeredWithText("MainStoryLastBoss02b2"); }},
        {"b3", touchMonument},
        {"b4", comeBackLater},
        {"bb", pigSeeksVoice},
        {"bbb", [] { ask("直接\n脳内に…！？"); }},
        {"c", voiceGoesOn},
        {"d", legendRises},
        {"e", beginHunt},
    };
}

Steps FirstStep::MainStoryLastBoss003()
{
    return {
        {"#", legendIsLanded, Fired::ByGame},
        {"##", fanfare},
        {"a", lightSwallowsAll},
        {"b", returnToMonument},
        {"bb", [] { pairFaces(Up); }},
        {"c", legendAppears},
        {"d", [] { ask("海へお帰り", "(パミチキ\nください…)"); }},
        {"d1", [] { return answeredWithText("MainStoryLastBoss03e1"); }},
        {"d2", [] { return answeredWithText("MainStoryLastBoss03e2"); }},
        {"dd", legendIsSpeechless},
        {"ddd", pigProtests},
        {"dddd", [] { meanwhile(droop("Pig")); }},
        {"ddddd", [] { meanwhile(hop("Pig")); }},
        {"e", legendLeaves},
        {"f", washAshore},
    };
}

Steps FirstStep::MainStoryLastBoss004()
{
    return {
        {"a", wakeUp},
        {"b", pigWakesUp},
        {"bb", [] { pairFaces(Up); }},
        {"bbb", umiBubblesOver},
        {"bbbb", [] { pairFaces(Right); }},
        {"c", buildersSpeak},
        {"cc", [] { face("LastBossPod", Left); }},
        {"d", shioSpeaks},
        {"dd", [] { meanwhile(jumpWith("attack", "LastBossKurofuku101")); }},
        {"e", pigSpeaks},
        {"f", masterArrives},
        {"ff", [] { meanwhile(jumpWith("attack", lateGuest)); }},
        {"g", fillLastPage},
        {"h", lifeGoesOn, Fired::ByGame},
    };
}
