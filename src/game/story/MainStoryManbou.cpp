/*
 * Plays a chapter of the main story, from the landing at the resort to the thanks at the sea
 * house. Eight flags form one chain, and the routines trade each for the next: landed, sawDrawing,
 * hasMemo, onCape, hunting, caught, returning, complete. The step tables at the end bind names to
 * the routines, and advanceOutdoors() and advanceIndoors() close several of the stages by noting
 * the position and moving the flag on. Init() reads the same flags to bring back icons, figures,
 * triggers and the boss's spawner.
 */
#include "game/story/MainStoryManbou.h"

#include "engine/tween/Tween.h"
#include "game/events/EventControl.h"
#include "game/events/Verbs.h"
#include "game/fishing/FishingControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/story/StoryFish.h"

using namespace scene;

namespace {

constexpr auto landed = "MainStoryManbou001", sawDrawing = "MainStoryManbou002", hasMemo = "MainStoryManbou003";
constexpr auto onCape = "MainStoryManbou004a", hunting = "MainStoryManbou004b", caught = "MainStoryManbou004c";
constexpr auto returning = "MainStoryManbou005", complete = "MainStoryManbouComplete";

constexpr auto resort = "AreaEX5";
constexpr story::Boss chapterBoss = story::bossOf("Fish802");
constexpr auto boss = chapterBoss.fish, waters = chapterBoss.group, lair = chapterBoss.spawner;
constexpr auto splashingBoss = "MainManbouFishEvent01", floatingBoss = "MainManbouFishEvent02";
constexpr auto guestPig = "Pig001-18", capePig = "Pig001-19";
constexpr auto umi = "Breeder03", excitedUmi = "Breeder03a";
constexpr auto eagerBoy = "Gaki01a", sulkingBoy = "Gaki01b";
// The house's scenes play far off, around y 205 to 208, so what gets noted indoors is this spot
// outside its door.
constexpr Vec2 seaHouseDoor{-26.985f, -94.73f};

// Swaps boy and drawing as pairs, so exactly one of each two is set to be shown, whichever way it
// is called.
void boySulks(bool sulks)
{
    prop("Draw01").setShown(!sulks);
    prop("Draw01a").setShown(sulks);
    actor("Gaki01").setShown(!sulks);
    actor(sulkingBoy).setShown(sulks);
}

// Both headForTip() and Init() need it: the one as the stage begins, the other when the player
// returns to it.
void armCape()
{
    showProp("MainStoryManbou01", "MainStoryManbou02");
}

void pointToNextChapter()
{
    // Seven flags stand for the next chapter; once one of them is set, the icon would point at
    // something already begun. Init() comes here as well, so the icon returns until then.
    if (!hasAnyFlag({"MainStoryShark001", "MainStoryShark002", "MainStoryShark002a", "MainStoryShark002b",
                     "MainStoryShark003", "MainStoryShark003a", "MainStorySharkComplete"}))
        mapIcon("MainStoryShark00");
}

// The default argument is evaluated at the call, so caller names the step that advances and not
// this helper, and finish() is given that place.
void advanceOutdoors(const char* from, const char* to, std::source_location caller = std::source_location::current())
{
    notePosition();
    advanceFlag(from, to);
    finish(caller);
}

// Saves and goes idle itself in place of finish(), and notes the door in the resort instead of the
// player's spot.
void advanceIndoors(const char* from, const char* to, std::source_location caller = std::source_location::current())
{
    notePosition(seaHouseDoor, resort);
    advanceFlag(from, to);
    save(true, true, caller);
    idle();
}

// The landing

Routine comeAshore()
{
    co_await begin();
    co_await fadeIn();
    co_await goAshore({13.9f, -98});
    co_await pigWarp(Left);
    pairFaces(Left);
    co_await fadeOut();
    co_await zoomIn();
    co_await say("MainStoryManbou01a");
}

Routine findMapBoard()
{
    co_await begin();
    co_await fadeIn();
    place("Player", {7.9f, -98});
    co_await lineUp(Right);
    co_await fadeOut();
    co_await say("MainStoryManbou01b");
}

void headForSeaHouse()
{
    mapIcon("ManbouEvent01");
    notePosition();
    addFlag(landed);
    finish();
}

// The drawing

Routine walkInOnQuarrel()
{
    // Expects a covered screen: the figures are exchanged at once, and only then is the cover
    // lifted. boyRunsOff() undoes the exchange, but brings in sulkingBoy for Gaki01.
    hide("Oyaji01", "Gaki01", "Gaki02");
    show("Oyaji01a", eagerBoy, "Gaki02a");
    pigStandIn(guestPig);
    warpTo(guestPig, "Left");
    pairFaces(Up, Up, guestPig);
    co_await fadeOut();
    speaker(eagerBoy);
    co_await zoomIn();
    co_await talk(eagerBoy, 1);
}

Routine boyRunsUp()
{
    co_await begin();
    co_await walk(eagerBoy, {where(eagerBoy).x, 204.8f}, 1.5f, "Bottom");
    face(eagerBoy, Down);
    resume();
}

void showDrawing()
{
    // The picture stays open beside the question until putDrawingAway() closes both.
    eventControl().ShowEventImage("Manbou01");
    ask("ないね");
}

void putDrawingAway()
{
    eventControl().CloseEventImage();
    answered();
}

void siblingsGlare()
{
    face(eagerBoy, Up);
    face("Gaki02a", Down);
}

Routine boyRunsOff()
{
    co_await coverAndClose();
    pigFollows(guestPig);
    show("Oyaji01", sulkingBoy, "Gaki02");
    hide("Oyaji01a", eagerBoy, "Gaki02a");
    co_await fadeOut();
    eventOff();
    icon(umi, Icon::Event);
    advanceIndoors(landed, sawDrawing);
}

// Umi's memo

Routine consultUmi()
{
    marker(umi).m_CheckEvent = true;
    icon(umi, Icon::None);
    co_await curtain();
    music("bgm_breeder01");
    warpTo(umi, "Bottom");
    co_await lineUp(Right);
    co_await fadeOut();
    speaker(umi);
    co_await zoomIn();
    co_await talk(umi, 2);
}

// Covers and uncovers the screen with nothing but a turn between, so that time seems to pass.
Routine sitThroughLecture()
{
    co_await begin();
    co_await fadeIn();
    pairFaces(Up);
    co_await fadeOut();
    resume();
}

void takeMemo()
{
    removeMapIcon("ManbouEvent01");
    mapIcon("ManbouEvent02");
    areaMusic("bgm_area09");
    give("Memo01");
    setTalk(umi, 5);
    advanceIndoors(sawDrawing, hasMemo);
}

// The cape

Routine surveyCape()
{
    co_await glanceAt(prop("ManbouEvent03Icon").position());
    co_await say("MainStoryManbou04a");
}

void headForTip()
{
    armCape();
    advanceOutdoors(hasMemo, onCape);
}

// Waits two seconds in all, 1 + 0.5 + 0.5. The last turn has no wait after it, so
// lookAroundAgain() adds its own.
Routine lookAround()
{
    co_await seconds(1);
    pairFaces(Right, Left);
    co_await seconds(0.5f);
    pairFaces(Up, Down);
    co_await seconds(0.5f);
    pairFaces(Right, Left);
}

Routine lookAroundAgain()
{
    meanwhile(pigWarp(Left));
    co_await begin();
    co_await lookAround();
    co_await seconds(0.5f);
    resume();
}

Routine searchTip()
{
    co_await curtain();
    warpTo(capePig, "Left"); // the triggers span the cape, and the splash is seen only from its tip
    co_await lineUp(Left);
    co_await fadeOut();
    music("bgm_event01");
    co_await lookAround();
    co_await zoomIn();
    co_await say("MainStoryManbou04b");
}

Routine bossBellyFlops()
{
    stopMusic();
    co_await begin();
    playSound("bomb");
    co_await glare();
    showProp(splashingBoss);
    playClip(prop(splashingBoss).child("Tutorial_Fish_000"));
    playSound("basha");
    co_await seconds(1);
    pairFaces(Down);
    co_await say("MainStoryManbou04d");
}

Routine sizeUpBoss()
{
    co_await glanceAt(prop(splashingBoss).position());
    hideProp(splashingBoss);
    co_await say("MainStoryManbou04e");
    // Unlocked before the area's fish are set active, in the same order as for the first boss. The
    // hunting flag follows only in beginHunt().
    unlockSpawner(waters, lair);
    angling().AreaFishActive(waters);
}

Routine beginHunt()
{
    stopMusic();
    co_await begin();
    co_await fadeIn();
    co_await zoomOut();
    co_await fadeOut();
    eventOff();
    areaMusic("bgm_area02");
    markFish(boss);
    advanceOutdoors(onCape, hunting);
}

// After the catch

Routine landBoss()
{
    // Advanced before anything else, as hunting is the flag for which Init() opens the spawner
    // that is closed here.
    advanceFlag(hunting, caught);
    closeSpawner(waters, lair);
    co_await curtain();
    afterBossCatch();
    eventOn(); // the closing result has given the controls back
    exhibitBoss(boss);
    takeFishAway(boss);
    co_await landBeside(capePig, "Left");
    pigStandIn(capePig);
    co_await fadeOut();
    gameManager().PlayBGM("bgm_event01", 1);
    co_await showInBook(boss);
}

Routine pigRejoices()
{
    eventOn();
    co_await zoomIn();
    co_await hop(capePig);
    co_await talkTo(capePig, 1);
}

Routine pigIsDazzled()
{
    co_await begin();
    co_await glare();
    co_await roll03(capePig, 1, 0.15f);
    resume();
}

// Runs as the callback of flashWhite(), so that the boss and the new facings come with the flash.
void bossDriftsIn()
{
    showProp(floatingBoss);
    pairFaces(Up, Up, capePig);
}

Routine bossAppears()
{
    co_await breakOff();
    co_await flashWhite(bossDriftsIn, 2);
    // One unit under the boss. The camera is left there through bossPuffsUp(), until bossLeaves()
    // brings it back.
    co_await cameraTo(prop(floatingBoss).position() - Vec2(0, 1));
    resume();
}

Routine bossPuffsUp()
{
    const Ref<Node> body = prop(floatingBoss).child("Main_Fish_802/Body");
    playSound("bomb");
    tapOff();
    // Not awaited: the growth takes 0.5 of the second that follows, so the body stays at double
    // size for the other 0.5. The shrinking is awaited, which makes 1.5 seconds before taps count
    // again.
    tween::scale(body, 2, 0.5f);
    co_await seconds(1);
    co_await tween::scale(body, 1, 0.5f);
    tapOn();
}

Routine bossLeaves()
{
    stopMusic(1);
    co_await breakOff();
    co_await flashWhite([] { hideProp(floatingBoss); });
    co_await seconds(1);
    co_await cameraBack();
    pairFaces(Right, Left, capePig);
    resume();
}

Routine hurryBack()
{
    co_await breakOff();
    removeMapIcon("ManbouEvent02");
    stopMusic(1);
    // Advanced before the change of place, so that returning already holds when the house opens.
    advanceFlag(caught, returning);
    co_await gameMain().ChangeInside("SeaHouse", false);
}

// The thanks

void familyGathers(bool gathers)
{
    // The sulking boy is left alone while the family gathers, because he takes part in the thanks.
    // Only when it breaks up does he change back to Gaki01, and the drawing with him.
    if (!gathers)
        boySulks(false);
    actor("Gaki02").setShown(!gathers);
    actor("Gaki02b").setShown(gathers);
    actor(umi).setShown(!gathers);
    actor(excitedUmi).setShown(gathers);
}

Routine bringNews()
{
    eventOn();
    changeArea(resort);
    co_await seconds(1);
    pigFollows(capePig);
    familyGathers(true);
    place("Player", {-3.15f, 208});
    co_await lineUp(Left);
    co_await raiseCurtain();
    co_await hop(sulkingBoy);
    co_await talk("Gaki02b", 1);
}

void takePraise()
{
    pairFaces(Right, Left);
    answered();
}

Routine boyThanksUmi()
{
    face(sulkingBoy, Left);
    face(excitedUmi, Right);
    co_await hop(sulkingBoy);
}

void umiOwnsUp()
{
    playSound("ok");
    face(excitedUmi, Down);
}

void showNewDrawing()
{
    eventControl().ShowEventImage("Manbou03");
    face(sulkingBoy, Down);
}

Routine fatherCallsOver()
{
    co_await curtain();
    familyGathers(false);
    for (const char* who : {"Gaki02", "Oyaji01", "Mob035"})
        setTalk(who, 2);
    setTalk(umi, 6);
    warpTo("Oyaji01", "Bottom");
    co_await lineUp(Left);
    co_await fadeOut();
    music("bgm_area09");
    resume();
}

// Does by hand what advanceIndoors() does, because CheckQuestActive() has its place between the
// two halves: after the flag has moved to complete and before the save.
void closeChapter()
{
    give("Parts11");
    pointToNextChapter();
    notePosition(seaHouseDoor, resort);
    goalOff();
    advanceFlag(returning, complete);
    gameMain().CheckQuestActive("Area17");
    save(true, true);
    idle();
}

} // namespace

MainStoryManbou::MainStoryManbou()
    : EventScript({STEM(MainStoryManbou001), STEM(MainStoryManbou002), STEM(MainStoryManbou003),
                   STEM(MainStoryManbou004), STEM(MainStoryManbou005), STEM(MainStoryManbou006),
                   STEM(MainStoryManbou007)})
{
}

// The first three tests overlap, while the chain below picks a single stage. With onCape, for
// example, the second icon is set, the boy sulks and the cape is armed; with hunting, icon and boy
// are the same, but the lair is opened and the boss marked instead.
void MainStoryManbou::Init()
{
    if (hasAnyFlag({landed, sawDrawing}))
        mapIcon("ManbouEvent01");
    if (hasAnyFlag({hasMemo, onCape, hunting}))
        mapIcon("ManbouEvent02");
    if (hasAnyFlag({sawDrawing, hasMemo, onCape, hunting}))
        boySulks(true);

    if (hasFlag(sawDrawing)) {
        icon(umi, Icon::Event);
    } else if (hasFlag(onCape)) {
        armCape();
    } else if (hasFlag(hunting)) {
        openSpawner(waters, lair);
        markBoss(waters, lair, boss);
    } else if (hasFlag(complete)) {
        pointToNextChapter();
    }
}

Steps MainStoryManbou::MainStoryManbou001()
{
    return {{"#", comeAshore, Fired::ByGame}, {"a", findMapBoard}, {"b", headForSeaHouse}};
}

Steps MainStoryManbou::MainStoryManbou002()
{
    return {
        {"a", walkInOnQuarrel, Fired::ByGame},
        {"b", boyRunsUp},
        {"c", showDrawing},
        {"cc", putDrawingAway},
        {"ccc", siblingsGlare},
        {"cccc", [] { pairFaces(Right, Left, guestPig); }},
        {"d", boyRunsOff},
    };
}

Steps MainStoryManbou::MainStoryManbou003()
{
    return {
        {"#", consultUmi},        {"a", [] { return hop("Pig"); }},       {"aa", [] { return jumpWith("ok", "Pig"); }},
        {"b", sitThroughLecture}, {"bb", [] { pairFaces(Left, Right); }}, {"bbb", [] { pairFaces(Up); }},
        {"c", takeMemo},
    };
}

// Step a is marked as optional, so b must also work without it; searchTip() therefore sets the
// positions itself.
Steps MainStoryManbou::MainStoryManbou004()
{
    return {
        {"#", surveyCape, Fired::ByGame},
        {"##", headForTip},
        {"a", lookAroundAgain, Fired::Optionally},
        {"b", searchTip},
        {"c", [] { ask("メモを\n見てみる？", "ウミさんのメモ…"); }},
        {"d", [] { return answeredWithText("MainStoryManbou04c"); }},
        {"e", bossBellyFlops},
        {"f", sizeUpBoss},
        {"g", beginHunt},
    };
}

Steps MainStoryManbou::MainStoryManbou005()
{
    return {
        {"a", landBoss, Fired::ByGame},
        {"aa", pigRejoices, Fired::ByGame},
        {"b", pigIsDazzled},
        {"c", bossAppears},
        {"cc", bossPuffsUp},
        {"dd", [] { ask("あ、ハイ", "分かりました"); }},
        {"e", answered},
        {"f", bossLeaves},
        {"g", hurryBack},
    };
}

// c and e close the questions that b and d open, c by way of takePraise().
Steps MainStoryManbou::MainStoryManbou006()
{
    return {
        {"a", bringNews, Fired::ByGame},
        {"b", [] { ask("えっへん", "そんなことないよ"); }},
        {"c", takePraise},
        {"cc", [] { pairFaces(Up); }},
        {"ccc", boyThanksUmi},
        {"cccc", [] { return roll03(excitedUmi, 1, 0.15f); }},
        {"ccccc", umiOwnsUp},
        {"cccccc", [] { return jumpWith("attack", "Pig"); }},
        {"d", [] { ask("は、はい！", "すごく\n役立ちました"); }},
        {"e", answered},
        {"ee", [] { return hop("Pig"); }},
        {"eee", showNewDrawing},
        {"f", fatherCallsOver},
        {"g", closeChapter},
    };
}
