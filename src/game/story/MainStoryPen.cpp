/*
 * Runs the emperor penguin's chapter, from the cold landing through the request for herring to the
 * entry in the picture book, and the mansion visit beside it. Each Steps table ties the keys of
 * one scene to routines that move actors, camera and music. Progress lives in event flags: landed,
 * asked, fed and complete in turn, then invited and visited for the mansion. Init reads the same
 * flags to set the stage again, so a lasting change made by a step needs its counterpart there.
 */
#include "game/story/MainStoryPen.h"

#include "data/player/PlayerData.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "game/story/BoatStage.h"

using namespace scene;

namespace {

constexpr BoatStage nextBoat{4};
constexpr auto emperor = "Pen01", waddler = "Pen01a", emperorIcon = "MainStoryPen01", snowMusic = "bgm_area11";
constexpr auto penguin = "Fish804", herring = "Fish245";
constexpr int herringWanted = 3;
// One stage holds at a time: advanceFlag moves from one to the next, and Init relies on it, since
// landed left standing beside asked would hide the emperor again.
constexpr auto landed = "MainStoryPen001", asked = "MainStoryPen002", fed = "MainStoryPen002a";
constexpr auto complete = "MainStoryPenComplete", invited = "MainStoryPenShio001", visited = "MainStoryPenShio002";

// Landing

Routine shiver()
{
    co_await curtain();
    place("Player", {-38.5f, 82.1f});
    face("Player", Up);
    co_await pigWarp();
    face("Pig", Up);
    co_await raiseCurtain();
    co_await say("MainStoryPen01a");
}

void enterVillage()
{
    changeMusic(snowMusic);
    // Place and flag are set before save, so that the saved game already counts the village as
    // reached.
    notePosition();
    addFlag(landed);
    save();
    eventOff();
    idle();
}

// The emperor

void emperorWaits()
{
    // Shared by setOutForHerring and Init, so that a reloaded game shows the same two markers as
    // the moment he asked.
    mapIcon(emperorIcon);
    icon(emperor, Icon::Event);
}

Routine meetEmperor()
{
    co_await curtain();
    place("Player", {-0.955f, 80.8f});
    meanwhile(pigWarp(Down));
    face("Pig", Right);
    // fadeOut clears the cover and fadeIn draws it, here and in the other scenes. Whatever must
    // not be seen changing goes before the one or after the other.
    co_await fadeOut();
    show(waddler);
    speaker(waddler);
    music("bgm_event01");
    co_await zoomIn();
    co_await talk(waddler, 1);
}

// Expects the screen to be covered already, by fadeIn in waddleToThrone and by curtain in
// feedEmperor. It puts the pair at the emperor's left, turns them right towards him and only then
// opens the view.
Routine standBeforeEmperor()
{
    warpTo(emperor, "Left");
    co_await pigWarp();
    pairFaces(Right);
    co_await raiseCurtain();
}

Routine waddleToThrone()
{
    // The emperor himself is still hidden here, but his position already marks the spot where his
    // walking double must end.
    const Vec2 throne = actor(emperor).position();
    co_await begin();
    co_await cameraTo(throne);
    co_await walk(waddler, throne, 1.5f, "Left");
    co_await cameraBack();
    co_await fadeIn();
    // The two change places under the fade and on the same spot, so the walker seems to have
    // become the emperor.
    hide(waddler);
    show(emperor);
    co_await standBeforeEmperor();
    resume();
}

Routine setOutForHerring()
{
    co_await curtain();
    co_await zoomOut();
    emperorWaits();
    co_await fadeOut();
    music(snowMusic);
    notePosition();
    advanceFlag(landed, asked);
    save();
    eventOff();
    idle();
}

Routine feedEmperor()
{
    removeMapIcon(emperorIcon);
    icon(emperor, Icon::None);
    co_await curtain();
    co_await standBeforeEmperor();
    speaker(emperor);
    co_await talk(emperor, 3);
}

// He brings two of his subjects along.
Routine registerPenguins()
{
    constexpr int party = 3;
    constexpr float height = 130;
    // Init still treats fed like asked: the emperor is shown, with both markers. Only endChapter
    // moves on to complete.
    advanceFlag(asked, fed);
    co_await breakOff();
    // Three calls record three penguins of height 130. The kind itself is registered once, after
    // the loop.
    for (int counted = 0; counted < party; ++counted)
        playerData().SetFishState(penguin, height);
    playerData().SetFishReg(penguin);
    co_await showInBook(penguin);
}

Routine endChapter()
{
    co_await closeChapterWith("Pig");
    setTalk(emperor, 8);
    co_await fadeOut();
    music(snowMusic);
    eventOff();
    mapIcon(nextBoat.passageIcon());
    goalOff();
    advanceFlag(fed, complete);
    // Both areas are checked after advanceFlag, so the check already finds the chapter complete.
    gameMain().CheckQuestActive("Area26");
    gameMain().CheckQuestActive("Area27");
    finish();
}

// The mansion. The captain holds all its talks, indoors too.

constexpr auto captain = "Kurofuku09d", lieutenant = "Kurofuku09e", shio = "Shio05a", butler = "Butler01a";

// The direction in runs is used twice by runIn: to find the starting point behind the post, and as
// the facing on arrival.
struct Ambusher {
    const char* name;
    Facing runs;
    const char* side;
};
constexpr Ambusher ambushers[]{{"Kurofuku09Dummy11", Up, "Top"},
                               {"Kurofuku09Dummy12", Up, "Top"},
                               {"Kurofuku09Dummy13", Right, "Right"},
                               {"Kurofuku09Dummy14", Left, "Left"}};

Routine admireMansion()
{
    eventOn();
    co_await say("MainStoryPen04#");
}

Routine guardsChallenge()
{
    co_await curtain();
    show(captain, lieutenant);
    warpTo(captain, "Bottom");
    co_await lineUp(Left);
    co_await raiseCurtain("bgm_event02");
    speaker(captain);
    co_await talk(captain, 1);
}

// The guard is taken by value, so the coroutine keeps its own copy while surround goes on to start
// the others.
Routine runIn(Ambusher guard)
{
    constexpr float distance = 5, speed = 10;
    const Vec2 post = actor(guard.name).position();
    // The post is where the guard stands on the stage. He is set back five headings from it, so
    // the walk to the post carries him the way he is meant to run.
    place(guard.name, post - CharaControl::heading(guard.runs) * distance);
    show(guard.name);
    co_await walk(guard.name, post, speed, guard.side);
    face(guard.name, guard.runs);
}

Routine surround()
{
    // Taps stay off until everyone is in place. The scene then moves on by itself through
    // nextText.
    tapOff();
    co_await begin();
    for (const Ambusher& guard : std::span(ambushers).first(std::size(ambushers) - 1))
        meanwhile(runIn(guard));
    // Three of the four guards run unawaited and the last one is awaited for all of them, which
    // works because distance and speed are the same for each.
    co_await runIn(ambushers[std::size(ambushers) - 1]);
    co_await seconds(0.5f);
    windowOn();
    tapOn();
    nextText();
}

Routine shioComesOut()
{
    constexpr float pace = 1.4f;
    co_await begin();
    music("bgm_event01");
    for (const Ambusher& guard : ambushers)
        face(guard.name, Up);
    face(captain, Up);
    face(lieutenant, Up);
    pairFaces(Up);
    show(shio, butler);
    // Shio and the butler walk side by side at one pace, 0.6 apart at the end. Only the butler's
    // walk is awaited.
    meanwhile(walk(shio, {8.7f, 101.5f}, pace, "Bottom"));
    co_await walk(butler, {9.3f, 101.5f}, pace, "Bottom");
    face(shio, Down);
    face(butler, Down);
    co_await zoomIn();
    co_await talk(captain, 2);
}

Routine shioTwirls()
{
    playSound("kira");
    co_await roll03(shio, 1, 0.05f);
}

Routine awkwardSilence()
{
    co_await begin();
    co_await seconds(1);
    co_await talk(captain, 5);
}

Routine goInside()
{
    addFlag(invited);
    co_await hurryInto("SnowHouse", 0.5f);
}

Routine takeTea()
{
    for (const Ambusher& guard : ambushers)
        hide(guard.name);
    hide(captain, lieutenant, shio, butler);
    // The butler indoors is a different actor from the one who came out of the door and has just
    // been hidden.
    warpTo("Butler01", "Bottom");
    co_await lineUp(Left);
    co_await raiseCurtain("bgm_area02");
    co_await talk(captain, 6);
}

void endVisit()
{
    changeMusic("bgm_areaex03");
    // The visit ends indoors, so the place and area to return to are given outright instead of
    // being taken from where the player stands.
    notePosition({17.585f, 106.74f}, "AreaEX3");
    advanceFlag(invited, visited);
    save();
    eventOff();
    idle();
}

} // namespace

MainStoryPen::MainStoryPen()
    : EventScript({STEM(MainStoryPen001), STEM(MainStoryPen002), STEM(MainStoryPen003), STEM(MainStoryPen004)})
{
}

void MainStoryPen::Init()
{
    // The landing leaves the second prop in place and the emperor hidden. From asked onwards both
    // props are gone and he is on his throne.
    if (hasFlag(landed)) {
        hideProp("MainStoryPen01");
        hide(emperor);
    } else if (hasAnyFlag({asked, fed, complete})) {
        hideProp("MainStoryPen01", "MainStoryPen02");
        show(emperor);
    }
    if (hasAnyFlag({asked, fed}))
        emperorWaits();
    // The mansion opens only after the chapter, so everything below is skipped until then.
    if (!hasFlag(complete))
        return;

    dismissGateGuards();
    // With neither flag the prop is shown, with visited it is hidden, and with invited alone it is
    // left as the stage has it.
    if (hasFlag(visited))
        hideProp("MainStoryPen03");
    else if (!hasFlag(invited))
        showProp("MainStoryPen03");
    if (!nextBoat.isCalledFor())
        mapIcon(nextBoat.passageIcon());
}

void MainStoryPen::dismissGateGuards()
{
    // Numbers are padded to two digits, so the loop hides Kurofuku09Dummy01 to Kurofuku09Dummy10.
    // The ambushers are 11 to 14 and must stay outside this range, as they have their own
    // entrance.
    constexpr int ranks = 10;
    hide("Kurofuku09a");
    for (int guard = 1; guard <= ranks; ++guard)
        hide(fmt::format("Kurofuku09Dummy{:02}", guard));
}

Steps MainStoryPen::MainStoryPen001()
{
    return {
        {"a", shiver},
        {"b", [] { ask("超寒い", "ピグは\nだいじょぶ？"); }},
        {"b1", [] { return answeredWithText("MainStoryPen01b1"); }},
        {"b2", [] { return answeredWithText("MainStoryPen01b2"); }},
        {"c", enterVillage},
    };
}

Steps MainStoryPen::MainStoryPen002()
{
    return {
        {"a", meetEmperor}, {"b", waddleToThrone},   {"c", [] { ask("いいよ", "おっけー"); }},
        {"d", answered},    {"e", setOutForHerring},
    };
}

Steps MainStoryPen::MainStoryPen003()
{
    // The steps marked Fired::ByGame pick up after something outside the talk: "c" after the
    // herring are handed over, "ff" after the picture book.
    return {
        {"a", [] { askForFish(herring, herringWanted, "MainStoryPen03b"); }},
        {"b1", [] { pickFish(herring, herringWanted); }},
        {"b2", [] { return answeredWithText("MainStoryPen03b"); }},
        {"c", feedEmperor, Fired::ByGame},
        {"cc", [] { return jumpWith("ok", "Pig"); }},
        {"d", [] { ask("いいね！", "たしかに！"); }},
        {"e", answered},
        {"f", registerPenguins},
        {"ff", [] { return talkTo(emperor, 7); }, Fired::ByGame},
        {"g", endChapter},
    };
}

Steps MainStoryPen::MainStoryPen004()
{
    return {
        {"#", admireMansion},
        {"a", guardsChallenge},
        {"aa", [] { return hop(captain); }},
        {"aaa", [] { return hop(lieutenant); }},
        {"aaaa", [] { return hop("Pig"); }},
        {"aaaaa", surround},
        {"aaaaaa", [] { return droop("Pig"); }},
        {"b", shioComesOut},
        {"c", [] { ask("基本\n暇人なので", "お前が\nいるだろ"); }},
        {"cc", shioTwirls},
        {"ccc", [] { return hop(shio); }},
        {"d1", [] { return answeredWith(captain, 3); }},
        {"d2", [] { return answeredWith(captain, 4); }},
        {"e", awkwardSilence},
        {"f", goInside},
        {"g", takeTea, Fired::ByGame},
        {"h", [] { ask("よろしく\nお願いします", "ご丁寧に\nどうも"); }},
        {"i", answered},
        {"j", [] { ask("そんなことない", "そうかも"); }},
        {"k", answered},
        {"l", endVisit},
    };
}
