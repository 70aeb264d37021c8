// The side scenes of the rainy port.
#include "game/events/EventControl.h"
#include "game/events/Verbs.h"
#include "game/story/MainStoryRyu.h"

using namespace scene;

namespace {

constexpr auto shio = "Shio03a", hidingShio = "Shio03b", hidingPig = "Pig001-17";
// These two walk the patrol. The pair shown in meetShio are separate actors, exchanged for them
// under the fade in playStatues.
constexpr auto frontGuard = "Kurofuku05f", rearGuard = "Kurofuku05g";
constexpr auto boyfriend = "Couple01", intruder = "Fugu01Heart";
constexpr float patrolY = -65.91f, patrolSpeed = 1.5f;

Routine meetShio()
{
    marker(shio).m_CheckEvent = true;
    icon(shio, Icon::None);
    removeMapIcon("RyuEvent01");
    co_await curtain();
    warpTo(shio, "Right");
    face("Pig", Left);
    show("Kurofuku05h", "Kurofuku05i");
    speaker(shio);
    co_await raiseCurtain();
    co_await talk(shio, 2);
}

Routine guardsPatrol(float frontX, float rearX, std::string side)
{
    // Both walk at the same speed, and only the rear guard is awaited. On the way in they stop 0.8
    // apart, at 6.84 and 7.64.
    meanwhile(walk(frontGuard, {frontX, patrolY}, patrolSpeed, side));
    co_await walk(rearGuard, {rearX, patrolY}, patrolSpeed, side);
}

Routine playStatues()
{
    // Front and rear look in opposite directions in each pair. At half a second each, the search
    // takes a second and a half.
    static constexpr std::pair<Facing, Facing> glances[]{{Left, Right}, {Up, Down}, {Right, Left}};

    co_await breakOff();
    co_await fadeIn();
    hide("Kurofuku05h", "Kurofuku05i", shio);
    show(frontGuard, rearGuard, hidingShio);
    pigStandIn(hidingPig);
    place("Player", {4.6f, -66.9f});
    face("Player", Down);
    co_await fadeOut();
    co_await cameraTo({6.84f, -66.91f});
    co_await guardsPatrol(6.84f, 7.64f, "Left");
    for (const auto& [front, rear] : glances) {
        face(frontGuard, front);
        face(rearGuard, rear);
        co_await seconds(0.5f);
    }
    resume();
}

Routine guardsLeave()
{
    co_await breakOff();
    co_await guardsPatrol(11.1f, 11.8f, "Right");
    co_await cameraBack();
    resume();
}

Routine comeOut()
{
    co_await breakOff();
    co_await fadeIn();
    // Undoes playStatues by hand: hidingPig goes and the real pig is shown again. It must then be
    // warped, as the player has been moved in the meantime.
    hide(frontGuard, rearGuard, hidingShio, hidingPig);
    show(shio, "Pig");
    warpTo(shio, "Right");
    co_await pigWarp();
    pairFaces(Left);
    co_await fadeOut();
    resume();
}

void acceptCompass()
{
    music("bgm_area03");
    give("Parts07");
    setTalk(shio, 11);
    notePosition();
    // Compass, talk, place and flag are all set before the save, so a reload cannot find one
    // without the others.
    addFlag("CheckShioEvent01");
    save(false);
    idle();
}

Routine takeAim()
{
    co_await begin();
    co_await fadeIn();
    playSound("wait");
    // The player is moved under the fade, and the pig lined up beside, before the view opens on
    // the pose.
    place("Player", {14.09f, -72.1f});
    co_await lineUp(Right);
    face(boyfriend, Down);
    co_await seconds(1);
    co_await fadeOut();
    co_await talk(boyfriend, 3);
}

Routine shutter()
{
    return eventControl().ShutterScreen(true, false);
}

// The intruder comes and goes behind the closed shutter.
Routine takeThreePictures()
{
    closeChoice();
    co_await begin();
    // The first picture is awaited to its end. The other two run alongside, so that the intruder
    // can be changed while they play.
    co_await shutter();
    co_await seconds(0.5f);
    meanwhile(shutter());
    co_await seconds(0.25f);
    // He appears a quarter of a second into the second picture and leaves a quarter of a second
    // into the third. With 0.75 seconds between, he is there for one second in all.
    show(intruder);
    co_await seconds(0.75f);
    meanwhile(shutter());
    co_await seconds(0.25f);
    hide(intruder);
    // Gives the last shutter time to finish before the fade covers the move back to the boyfriend.
    co_await seconds(1.25f);
    co_await fadeIn();
    warpTo(boyfriend, "Bottom");
    co_await lineUp(Right);
    co_await seconds(1);
    co_await fadeOut();
    co_await talk(boyfriend, 4);
}

Routine spotIntruder()
{
    stopMusic();
    co_await hop(boyfriend, 1, 0.35f);
}

void handCameraBack()
{
    music("bgm_area03");
    // Later talks with him start from here, so the request is not made again.
    setTalk(boyfriend, 5);
    finish();
}

} // namespace

Steps MainStoryRyu::MainStoryRyu006()
{
    return {
        {"#", meetShio},
        {"a", [] { ask("とても\nきゃわです", "めちゃ楽しいよ"); }},
        {"b", answered},
        {"c",
         [] {
             return thenResume(cameraTo({20.1f, -67.91f}));
         }},
        {"d", [] { return thenResume(cameraBack()); }},
        {"dd", pairRolls},
        {"e", playStatues},
        {"f", guardsLeave},
        {"g", comeOut},
        {"gg", [] { ask("結構です", "遠慮します"); }},
        {"h", answered},
        {"hh", acceptCompass},
        {"z", [] { ask("え？なんて？", "かしこまりました"); }},
    };
}

Steps MainStoryRyu::MainStoryRyu007()
{
    return {
        {"a", [] { ask("いいよ"); }},
        {"b", answered},
        {"c", takeAim},
        {"d", [] { ask("ハイ！\nチーズ！", "せーので！\nハイ！"); }},
        {"e", takeThreePictures},
        {"ee", spotIntruder},
        {"f", handCameraBack},
        {"z", [] { return hop("Couple02"); }},
    };
}
