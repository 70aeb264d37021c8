// The ending: the picture book is full, and Umi has a certificate ready.
#include "game/events/FirstStep.h"

#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIPop.h"

using namespace scene;

namespace {

constexpr auto pig = "Pig001-21", umi = "BreederEnding", house = "BreederHouse";
constexpr auto invited = "MainStoryEnding001a";

Routine pigOpensBook()
{
    eventOn();
    stopMusic(1);
    co_await fadeIn();
    pigStandIn(pig);
    warpTo(pig, "Right");
    co_await raiseCurtain();
    co_await talkTo(pig, 1);
}

void pigTurnsPages()
{
    stopMusic(1);
    playSound("page");
}

// Leaves its question open; pigTurnsBack() is the step that closes it with answered().
Routine pigReels()
{
    playSound("shock");
    co_await roll(pig);
    ask("どうした？");
}

void pigTurnsBack()
{
    face(pig, Right);
    answered();
}

Routine fanfare()
{
    playSound("result_boss");
    co_await holdLine(3);
}

// The ring has 3.8 seconds to itself: the old music stops first, and the new one starts only after
// the hold.
Routine phoneRings()
{
    stopMusic();
    playSound("phone");
    co_await holdLine(3.8f);
    music("bgm_opening01");
}

Routine pigTakesCall()
{
    face(pig, Down);
    co_await hop(pig);
}

Routine pigHangsUp()
{
    co_await holdLine(1);
    playSound("punyo");
}

Routine hurryToUmi()
{
    // Set before the player enters the house; masterWaitsAtHome() later trades this flag for the
    // completed one.
    addFlag(invited);
    co_await hurryInto(house);
}

Routine umiWelcomes()
{
    show(umi, "Pig");
    hide(pig, "Breeder01"); // a visit to the snow country has put her everyday self at home
    warpTo(umi, "Right");
    co_await pigWarp(Left);
    face("Pig", Left);
    co_await raiseCurtain();
    speaker(umi);
    co_await talk(umi, 1);
}

Routine presentCertificate()
{
    stopMusic();
    co_await breakOff();
    co_await startCheer({"Pig"}, 3);
    co_await seconds(3);
    co_await closeText();
    popups().EndingPop(true);
}

// The move outside is awaited first, so that the placing and the pig's warp apply there. The
// masters change places before fadeOut() uncovers the screen, and the position is noted only once
// the player stands at the origin.
Routine masterWaitsAtHome()
{
    stopMusic();
    co_await begin();
    co_await gameMain().ChangeOutside(house, false);
    place("Player", {0, 0});
    co_await pigWarp(Left);
    hide("Architect04", "Master01");
    show("Master10");
    co_await fadeOut();
    eventOff();
    areaMusic("bgm_area01");
    hide(umi, "Breeder04");
    show("Breeder01");
    setTalk("Breeder01", FirstStep::certificateTalk);
    mapIcon("MainStoryLastBoss001");
    icon("Master10", Icon::Event);
    notePosition();
    advanceFlag(invited, "MainStoryEnding001Complete");
    finish();
}

} // namespace

// A question takes two steps: bbb asks, and c closes it with answered().
Steps FirstStep::MainStoryEnding001()
{
    return {
        {"a", pigOpensBook, Fired::ByGame},
        {"aa", pigTurnsPages},
        {"aaa", pigReels},
        {"b", pigTurnsBack},
        {"bb", fanfare},
        {"bbb", [] { ask("やったー！"); }},
        {"c", answered},
        {"cc", phoneRings},
        {"ccc", pigTakesCall},
        {"cccc", pigHangsUp},
        {"ccccc", hurryToUmi},
    };
}

// presentCertificate() ends by opening the pop, and step c, which takes the player home, is left
// to the game to fire.
Steps FirstStep::MainStoryEnding002()
{
    return {
        {"a", umiWelcomes, Fired::ByGame}, {"aa", [] { ask("ありがとー\nございます！"); }}, {"b", answered},
        {"bb", presentCertificate},        {"c", masterWaitsAtHome, Fired::ByGame},
    };
}
