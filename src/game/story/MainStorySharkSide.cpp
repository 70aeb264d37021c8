// The side stories of the shark's coast: the lost child, the guarded lookout, and the photograph for Shio.
#include "game/story/MainStoryShark.h"

#include "game/events/EventControl.h"
#include "game/events/Verbs.h"
#include "game/story/MainStoryPen.h"

using namespace scene;

namespace {

// The same track as `townMusic` in the main chapter, so a change of the coast's music has to be
// made in both.
constexpr auto coastMusic = "bgm_area10";

// The lost child. The one on the road does all the talking, also once her twin at home is the one in sight.

constexpr auto lostChild = "Youjo02a", childAtHome = "Youjo02";

// Clears the mark and the icon that childGetsLost() put up. They are not needed again, since a
// finished search sets the flag that keeps that function from running on.
Routine findChild()
{
    removeMapIcon("MainStoryShark08");
    icon(lostChild, Icon::None);
    co_await curtain();
    co_await pigWarp();
    pairFaces(Up);
    co_await raiseCurtain();
    speaker(lostChild);
    co_await talk(lostChild, 2);
}

Routine takeChildHome()
{
    co_await begin();
    co_await fadeIn();
    // The twin appears at home while the screen is covered. The child on the road is not hidden
    // yet, because the talk after the fade is still hers.
    show(childAtHome);
    face(childAtHome, Right);
    warpTo(childAtHome, "Right");
    changeArea("Area21");
    co_await pigWarp();
    pairFaces(Left);
    co_await fadeOut();
    co_await talk(lostChild, 4);
}

Routine cheerWithChild()
{
    stopMusic();
    co_await breakOff();
    co_await cheer({childAtHome, "Pig"});
    music("bgm_event01");
    face(childAtHome, Right);
    pairFaces(Left);
    resume();
}

void childIsHome()
{
    // Only now, with her last talk over, can the one on the road go.
    hide(lostChild);
    changeMusic(coastMusic);
    notePosition();
    // childGetsLost() looks for this flag and then leaves both children as they are.
    addFlag("MainStorySharkYojoComplete");
    finish();
}

// The lookout

constexpr auto senior = "Kurofuku06c", junior = "Kurofuku06d";

Routine overhearGuards()
{
    co_await curtain();
    co_await pigWarp();
    pairFaces(Down);
    co_await fadeOut();
    music("bgm_event01");
    co_await seconds(1);
    // Aims one unit lower in y than the senior guard: for a guard at (3, 5) the camera goes to (3,
    // 4).
    co_await cameraTo(where(senior) - Vec2(0, 1));
    speaker(senior);
    co_await zoomIn();
    co_await hop(junior, 2);
    co_await talk(senior, 1);
}

void seniorTurnsAway()
{
    playSound("use02");
    face(senior, Down);
}

Routine guardsTakeTheirPost()
{
    constexpr float pace = 1.7f;
    co_await begin();
    // Not awaited, so both walk at once. The scene waits for the junior's walk alone, and they end
    // 0.75 units apart in x.
    meanwhile(walk(senior, {-69.4f, -27}, pace, "Bottom"));
    co_await walk(junior, {-70.15f, -27}, pace, "Bottom");
    co_await cameraBack();
    stopMusic(1);
    co_await coverAndClose();
    co_await zoomOut();
    // The pair that acted is swapped for the pair that stays on guard. This waits for
    // coverAndClose(), so that the exchange is not seen.
    show("Kurofuku06a", "Kurofuku06b", "Shio04");
    hide(senior, junior);
    co_await fadeOut();
    music(coastMusic);
    eventOff();
    addFlag("CheckShioEvent02");
    finish();
}

// The photograph. Here too one object holds the talks and another acts.

constexpr auto shio = "Shio04b", happyShio = "Shio04c", fugu = "Fugu03", posingFugu = "Fugu03b";
constexpr auto shioIcon = "MainStoryShark07a", fuguIcon = "MainStoryShark07b", studio = "MainStoryShark07b";

// Shared by both visits to Shio: the first through startleShio(), the second directly as step
// "hh".
void reachShio()
{
    icon(shio, Icon::None);
    removeMapIcon(shioIcon);
}

void startleShio()
{
    reachShio();
    // Started without waiting, so the step ends at once and her talk need not pause for the hop.
    meanwhile(hop(shio));
}

// The first of three hand-overs. The flag goes from "03a" to "03b" here, to "03c" in fuguLeaves()
// and to plain "03" in openMansion(), and each expects the one before it.
void setOutForFugu()
{
    setTalk(shio, 3);
    advanceFlag("CheckShioEvent03a", "CheckShioEvent03b");
    mapIcon(fuguIcon);
    icon(fugu, Icon::Event);
    showProp("MainStoryShark07");
    show(fugu);
    finish();
}

Routine meetFugu()
{
    removeMapIcon(fuguIcon);
    icon(fugu, Icon::None);
    co_await curtain();
    hide(fugu);
    // From here `posingFugu` is what is seen and moved, while `fugu`, though hidden, stays the
    // speaker and holds every talk of the scene.
    show(posingFugu);
    speaker(fugu);
    warpTo(posingFugu, "Bottom");
    co_await lineUp(Right);
    co_await raiseCurtain("bgm_fugu01");
    co_await talk(fugu, 1);
}

Routine setUpStudio()
{
    co_await begin();
    co_await fadeIn();
    playSound("wait");
    // The player is placed first, because lineUp() then arranges the scene anew for the studio
    // that has just appeared.
    place("Player", {-73.75f, 46.09f});
    showProp(studio);
    co_await lineUp(Right);
    co_await seconds(1);
    co_await fadeOut();
    co_await talk(fugu, 3);
}

Routine takePhotograph()
{
    co_await begin();
    co_await eventControl().ShutterScreen(true, false);
    co_await seconds(1.25f);
    stopMusic(1);
    co_await fadeIn();
    // The studio goes and the places are restored under cover, after the shutter and before the
    // dance.
    hideProp(studio);
    warpTo(posingFugu, "Bottom");
    co_await lineUp(Right);
    co_await seconds(1);
    co_await fadeOut();
    co_await fuguDances(posingFugu);
    co_await talk(fugu, 4);
}

Routine fuguLeaves()
{
    co_await curtain();
    // Both are hidden, the one that holds the talks and the one that poses, so that neither is
    // left behind.
    hide(fugu, posingFugu);
    co_await zoomOut();
    co_await fadeOut();
    music("bgm_area03");
    // The same mark and icon that reachShio() took away come back for the second visit, which
    // takes them away again.
    mapIcon(shioIcon);
    icon(shio, Icon::Event);
    setTalk(shio, 4);
    eventOff();
    advanceFlag("CheckShioEvent03b", "CheckShioEvent03c");
    finish();
}

Routine shioRejoices()
{
    co_await curtain();
    // The happy one takes over for good, but the talk at the end is still held by the hidden
    // `shio`.
    hide(shio);
    show(happyShio);
    warpTo(happyShio, "Right");
    co_await pigWarp();
    pairFaces(Left);
    co_await fadeOut();
    co_await cheer({happyShio, "Pig"}, "result_boss");
    co_await seconds(2);
    music("bgm_event01");
    co_await talk(shio, 5);
}

void openMansion()
{
    eventOff();
    // Done along with the flag, in a step that awaits nothing, so the guards leave and the story
    // moves on together.
    MainStoryPen::dismissGateGuards();
    advanceFlag("CheckShioEvent03c", "CheckShioEvent03");
    finish();
}

void shioSulks()
{
    playSound("shogeru");
    // Puts her talk back to the first, so that the exchange can be had again.
    setTalk(happyShio, 1);
    finish();
}

} // namespace

// "g" alone ends the scene and records it. The short steps "ff" and "fff" are mere gestures
// between lines and change no state of the story.
Steps MainStoryShark::MainStoryShark005()
{
    return {
        {"#", findChild},
        {"a", [] { ask("大丈夫？", "ママは\nどこ？"); }},
        {"b", answered},
        {"c", takeChildHome},
        {"d", [] { ask("遠慮します"); }},
        {"e", answered},
        {"f", cheerWithChild},
        {"ff", [] { return hop("Pig"); }},
        {"fff", [] { return roll03(childAtHome, 2, 0.05f); }},
        {"g", childIsHome},
    };
}

Steps MainStoryShark::MainStoryShark006()
{
    return {
        {"#", overhearGuards, Fired::ByGame},         {"a", [] { return droop(junior); }},
        {"aa", [] { return hop(junior, 1, 0.35f); }}, {"aaa", seniorTurnsAway},
        {"aaaa", [] { return hop(junior); }},         {"b", guardsTakeTheirPost},
    };
}

// Three visits in one table: "#" to "c" with Shio, "d" to "h" with Fugu, "hh" to "ii" with Shio
// again. Each closes with finish(). "aa" and "aaa" belong to the second despite their letters, as
// they roll the Fugu that meetFugu() shows.
Steps MainStoryShark::MainStoryShark007()
{
    return {
        {"#", startleShio},
        {"a", [] { ask("どうした？", "だいじょぶ？"); }},
        {"b", [] { return answeredWith(shio, 2); }},
        {"c", setOutForFugu},
        {"d", meetFugu},
        {"aa", [] { return roll(posingFugu, 2, 0.2f); }},
        {"aaa", [] { return roll(posingFugu, 4, 0.05f); }},
        {"dd", [] { ask("押してあげる", "いいっすよ"); }},
        {"e", [] { return answeredWith(fugu, 2); }},
        {"f", setUpStudio},
        {"ff", takePhotograph},
        {"g", nextLine},
        {"h", fuguLeaves},
        {"hh", reachShio},
        {"i", shioRejoices},
        {"ii", openMansion},
    };
}

// Needs no flag: it only plays the choices and the sulking, and can be repeated.
Steps MainStoryShark::MainStorySharkShio()
{
    return {
        {"001a", [] { ask("なんで？", "じゃあ行く"); }},
        {"001b", [] { return answeredWith(happyShio, 2); }},
        {"001c", [] { return answeredWith(happyShio, 3); }},
        {"001d", shioSulks},
    };
}
