/*
 * Plays the oarfish chapter from the gatekeeper to the festival, one Steps table to a scene. The
 * scenes hand over through event flags, from turnedAway or straight from letIn, through aged,
 * sentToBeach, tidying, hunting and caught, to complete. Within a scene the routines cover the
 * screen, swap actors and props, uncover it and go on with the talk. Init rebuilds the town, the
 * beach, the icons and the pig's age from the flags of a save, using several of the same helpers
 * as the live scenes.
 */
#include "game/story/MainStoryRyu.h"

#include "data/player/PlayerData.h"
#include "engine/tween/Tween.h"
#include "game/events/Verbs.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/FishingControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/story/BoatStage.h"
#include "game/story/StoryFish.h"

#include <algorithm>
#include <array>

using namespace scene;

namespace {

constexpr BoatStage nextBoat{2};
// Each step forward replaces the flag before it, so Init's chain of tests can start with the
// earliest. turnedAway may be skipped altogether; see openRoad.
constexpr auto turnedAway = "MainStoryRyu000", letIn = "MainStoryRyu001", aged = "MainStoryRyu002";
constexpr auto sentToBeach = "MainStoryRyu003", tidying = "MainStoryRyu004", hunting = "MainStoryRyu005";
constexpr auto caught = "MainStoryRyu005a", complete = "MainStoryRyuComplete";

constexpr auto town = "Area10", beach = "Area11";
constexpr story::Boss chapterBoss = story::bossOf("Fish801");
constexpr auto boss = chapterBoss.fish, waters = chapterBoss.group, lair = chapterBoss.spawner;
constexpr auto casketTrigger = "MainStoryRyu001-1", casket = "MainStoryRyu001-2", crowdTrigger = "MainStoryRyu001-3";
constexpr auto bigLitter = "MainStoryGomi06", bossShadow = "MainFishEvent01", dancingBoss = "MainFishEvent02";
constexpr auto tackleShop = "ZovraShop_03";
constexpr auto curiousPig = "Pig001-11", agedPig = "Pig001-12", guestPig = "Pig001-13", beachPig = "Pig001-14";
constexpr auto curedPig = "Pig001-15", honouredPig = "Pig001-16";
constexpr Vec2 oldWomansDoor{69.8f, 34.57f};
constexpr float stroll = 1.2f, highHop = 0.35f;

constexpr const char* youngFolk[]{"Mob020", "Mob021", "Mob022", "Mob023", "Mob024", "Mob026", "Mob027", "Mob028"};
constexpr const char* oldFolk[]{"Mob020a", "Mob021a", "Mob022a", "Mob023a", "Mob024a"};
constexpr const char* crowd[]{"MobRyu001", "MobRyu002", "MobRyu003", "MobRyu004", "MobRyu005"};
constexpr const char* revellers[]{"Dqn001", "Dqn002", "Dqn003", "Dqn004"};

// The gatekeeper is two actors, one blocking the road and one beside it. Init needs this in every
// stage from letIn on that it sets up, or he would block the way again after a load.
void gatekeeperStandsAside()
{
    hide("OldMan01a");
    show("OldMan01");
}

void shutShops(bool shut)
{
    shutShop(tackleShop, shut);
    shutShop("FancyShop_02", shut);
}

void lockBeachFish(bool locked)
{
    // Covers every spawner of the beach. beginHunt unlocks the boss's spawner alone, and
    // closeChapter releases the whole list.
    for (const Ref<FishSpawner>& spawner : gameMain().GetFishSpawnerList(beach))
        spawner->m_SpawnLock = locked;
}

void pointToPaint()
{
    mapIcon("RyuEvent04");
    icon(tackleShop, Icon::Event);
}

// The gatekeeper

Routine confer()
{
    // On a later visit the aside with the pig has been seen, so the talk is cut short here and the
    // scene does not go on to turnBack.
    if (hasFlag(turnedAway)) {
        co_await breakOff();
        co_await closeText();
        co_return;
    }
    co_await begin();
    co_await fadeIn();
    face("Player", Up);
    place("Player", {39, 37.5f});
    // The pig is brought over one frame after the move, when the player already stands at the new
    // place.
    co_await nextFrame();
    meanwhile(pigWarp(Up));
    face("Player", Down);
    face("Pig", Up);
    co_await fadeOut();
    co_await zoomIn();
    speaker("Pig");
    co_await say("MainStoryRyu01bb");
}

void turnBack()
{
    eventOff();
    addFlag(turnedAway);
    save();
}

Routine openRoad()
{
    co_await begin();
    // He walks to exactly where his other self is waiting hidden, so the exchange that follows
    // does not show.
    co_await walkStraight("OldMan01a", actor("OldMan01").position(), stroll);
    gatekeeperStandsAside();
    showProp(casketTrigger, casket);
    meanwhile(closeText());
    // A player who first comes after the tutorial building is finished may be let in at once,
    // without ever having been turned away. Then there is no earlier flag to replace, and letIn is
    // simply added.
    if (hasFlag(turnedAway))
        advanceFlag(turnedAway, letIn);
    else
        addFlag(letIn);
    finish();
}

// The casket

Routine pigSniffs()
{
    removeMapIcon("RyuEvent00");
    co_await curtain();
    pigStandIn(curiousPig);
    warpTo(curiousPig, "Left");
    co_await raiseCurtain();
    co_await talkTo(curiousPig, 1);
}

Routine lookAtCasket()
{
    co_await begin();
    // Aims half a unit below the casket's own position.
    co_await cameraTo(prop(casket).position() - Vec2(0, 0.5f));
    resume();
}

Routine pigTrotsOver()
{
    co_await begin();
    co_await walkStraight(curiousPig, {49.61f, 39.4f}, stroll);
    face(curiousPig, Right);
    resume();
}

Routine openCasket()
{
    playSound("kaichiku03");
    tapOff();
    playClip(prop(casket));
    stopMusic();
    co_await seconds(0.5f);
    // The fade is white for this one flash. fadeBlack must follow once the view is clear, or later
    // fades would be white too.
    fadeWhite();
    co_await fadeIn();
    hide(curiousPig);
    show(agedPig);
    player().m_Pig->OldMode();
    hideProp(casket);
    co_await fadeOut();
    fadeBlack();
    tapOn();
}

void breakNewsToPig()
{
    playSound("shock");
    closeChoice();
    face(agedPig, Down);
    speaker(agedPig);
    changeTalk(4);
}

Routine enterOldTown()
{
    mapIcon("RyuEvent03");
    pigFollows(agedPig);
    showProp(crowdTrigger);
    music("bgm_area08");
    MainStoryRyu::ChangeOldMode(true);
    // The stage set here, with its icon, crowd trigger and old townspeople, is what Init sets up
    // again when it finds aged.
    advanceFlag(letIn, aged);
    save();
    co_await cameraBack(); // it makes for a fixed point, so the player must not walk off before it is there
    co_await closeText();
    idle();
}

// The crowd

Routine crowdFrets()
{
    removeMapIcon("RyuEvent03");
    co_await begin();
    co_await fadeIn();
    showAll(crowd, true);
    face("Player", Right);
    meanwhile(pigWarp());
    face("Pig", Right);
    co_await fadeOut();
    // Not awaited: with 40 turns to make, this one keeps spinning while the camera visits the
    // others one after another.
    meanwhile(roll("MobRyu001", 40, 0.2f));
    co_await cameraTo(where("MobRyu002"));
    co_await roll("MobRyu002", 4);
    co_await hop("MobRyu003", 1, highHop);
    co_await seconds(1);
    co_await cameraTo(where("MobRyu004"), 1, false);
    co_await hop("MobRyu004", 1, highHop);
    co_await hop("MobRyu005", 1, highHop);
    co_await cameraBack();
    speaker("MobRyu002");
    co_await say("MainStoryRyu03a");
}

Routine oldWomanCalls()
{
    co_await begin();
    show("Bba001a");
    co_await cameraTo(where("Bba001a"));
    speaker("Bba001a");
    co_await say("MainStoryRyu03b");
}

Routine followHerHome()
{
    co_await cameraBack();
    co_await hurryInto("BBAHouse");
}

// At the old woman's

Routine sitDownForTea()
{
    // Nothing here covers the screen, yet the scene ends its setting up with fadeOut: it counts on
    // the cover left by the hurry into the house.
    hide("Bba001a", "Party001");
    showAll(crowd, false);
    pigStandIn(guestPig);
    place("Player", {-3, 203.15f});
    gameManager().PlayBGM("bgm_area02", 1);
    co_await fadeOut();
    speaker("Bba001");
    co_await zoomIn();
    co_await say("MainStoryRyu03c");
}

Routine grandsonBurstsIn()
{
    stopMusic(1);
    co_await breakOff();
    show("Party001a");
    pairFaces(Down, Down, guestPig);
    playSound("door01");
    co_await seconds(0.5f);
    co_await walkStraight("Party001a", {-2.71f, 204}, stroll);
    co_await seconds(1);
    music("bgm_party01");
    speaker("Party001a");
    co_await say("MainStoryRyu03d");
}

void pigWhispers()
{
    pairFaces(Right, Left, guestPig);
    speaker(guestPig);
}

Routine setOutForBeach()
{
    stopMusic(1);
    co_await coverAndClose();
    pigFollows(guestPig);
    hide("Party001a");
    show("Party001");
    co_await fadeOut();
    music("bgm_area02");
    eventOff();
    mapIcon("RyuEvent02");
    // The scene ends indoors, so the save is given the old woman's door in town as the place to
    // return to.
    notePosition(oldWomansDoor, town);
    advanceFlag(aged, sentToBeach);
    addFlag("CheckArea10");
    save(true, true);
    idle();
}

// The litter

Routine surveyLitter()
{
    co_await begin();
    co_await seconds(1);
    co_await cameraTo(prop(bigLitter).position(), 2);
    face("Player", Down);
    meanwhile(pigWarp());
    face("Pig", Down);
    co_await seconds(1);
    co_await cameraBack(2);
    co_await say("MainStoryRyu04a");
}

void startTidying()
{
    advanceFlag(sentToBeach, tidying);
    save(false);
    idle();
}

Routine beachIsClean()
{
    co_await curtain();
    pigStandIn(beachPig);
    warpTo(beachPig, "Left");
    co_await fadeOut();
    co_await cheer({beachPig});
    music("bgm_event01");
    co_await zoomIn();
    co_await talkTo(beachPig, 1);
}

Routine shadowAppears()
{
    co_await breakOff();
    // Nothing is swapped inside this flash; the shadow appears once it is over. bossRises, in
    // contrast, shows its prop within the flash.
    co_await flashWhite([] {});
    showProp(bossShadow);
    resume();
}

Routine beginHunt()
{
    stopMusic(1);
    co_await coverAndClose();
    pigFollows(beachPig);
    hideProp(bossShadow);
    co_await zoomOut();
    co_await fadeOut();
    music("bgm_area01");
    eventOff();
    // Opens the lair for the running game. After a load Init does the same work for hunting
    // through openSpawner and markBoss.
    unlockSpawner(waters, lair);
    angling().AreaFishActive(waters);
    markFish(boss);
    advanceFlag(tidying, hunting);
    save(false);
    idle();
}

// After the catch

Routine landBoss()
{
    // The flag moves on first, which keeps the pig old under PigIsOld. The steps of this scene do
    // not call save themselves until closeChapter.
    advanceFlag(hunting, caught);
    removeMapIcon("RyuEvent02");
    closeSpawner(waters, lair);
    co_await curtain();
    co_await gameMain().SetBoatOff();
    co_await begin();
    speaker(beachPig);
    pigStandIn(beachPig);
    warpTo(beachPig, "Left");
    pairFaces(Down, Down, beachPig);
    co_await fadeOut();
    co_await seconds(0.5f);
    exhibitBoss(boss);
    // The boss is put on show first and then taken from the player's catch; the picture book comes
    // last.
    takeFishAway(boss);
    co_await showInBook(boss);
}

Routine bossRises()
{
    co_await seconds(0.5f);
    co_await flashWhite([] { showProp(dancingBoss); });
    co_await cameraTo(prop(dancingBoss).child("Silhouette_001").position());
    co_await talk(beachPig, 5);
}

Routine spinBoss(float degrees, float time)
{
    Node& body = prop(dancingBoss).child("Main_Fish_801/Body");
    // Every spin starts from zero, so the full turn of bossStrikesUp, 360 degrees in two seconds,
    // cannot carry over into the later ones of -360 in one second.
    body.setLocalRotation(0);
    tapOff();
    co_await tween::rotateLocal(body, degrees, time);
    tapOn();
}

Routine bossStrikesUp()
{
    music("bgm_party01");
    co_await spinBoss(360, 2);
}

Routine bossShowsOff()
{
    const Ref<Node> body = prop(dancingBoss).child("Main_Fish_801/Body");
    co_await spinBoss(-360, 1);
    // spinBoss has just turned taps on again, so they must go off once more for the swelling. The
    // whole display lasts two seconds: one for the spin, then half a second up to double size and
    // half a second back.
    tapOff();
    co_await tween::scale(body, 2, 0.5f);
    co_await tween::scale(body, 1, 0.5f);
    tapOn();
}

// Run inside flashWhite, so the exchange is not seen. NormalMode undoes the OldMode that
// openCasket set on the real follower.
void curePig()
{
    hideProp(dancingBoss);
    hide(beachPig);
    show(curedPig);
    player().m_Pig->NormalMode();
}

Routine bossLiftsSpell()
{
    stopMusic(1);
    co_await breakOff();
    co_await flashWhite(curePig);
    co_await seconds(1);
    co_await cameraBack();
    co_await zoomIn();
    co_await talkTo(curedPig, 1);
}

Routine townGivesThanks()
{
    changeArea(town);
    stopMusic(1);
    co_await coverAndClose();
    // Only the old folk go; the young ones stay hidden until setUpFestival. That leaves the
    // streets to the revellers during the thanks.
    MainStoryRyu::DeleteOld();
    hide(curedPig);
    show(honouredPig, "Bba002a");
    showAll(revellers, true);
    warpTo(honouredPig, "Left");
    pairFaces(Up, Up, honouredPig);
    co_await fadeOut();
    music("bgm_event01");
    eventOff();
    co_await talk(honouredPig, 1);
}

void revellersJump()
{
    playSound("jump");
    // None of the jumps is awaited, so all the revellers leave the ground together.
    for (const char* who : revellers)
        meanwhile(jump(who, 1, highHop));
}

void revellersSpin()
{
    for (const char* who : revellers)
        meanwhile(roll(who));
}

void setUpFestival()
{
    // Used by celebrate and by Init alike, so a finished chapter looks the same live and after a
    // load.
    MainStoryRyu::ChangeOldMode(false);
    hide("Party001");
    gameMain().GetBoxObject("Stage001")->show();
}

void closeChapter()
{
    shutShops(false);
    lockBeachFish(false);
    mapIcon(nextBoat.passageIcon());
    pointToPaint();
    notePosition(oldWomansDoor, town);
    goalOff();
    advanceFlag(caught, complete);
    // For a player who finished the other litter before this chapter: the girl's event becomes
    // available now that both are done.
    if (hasFlag("NonStoryGomiComplete")) {
        show("Youjo01");
        addFlag("InariYoujoEvent001");
    }
    // Comes after complete is set and before the save, so the check sees the finished chapter and
    // its result is in the save.
    gameMain().CheckQuestActive(town);
    save(false);
    idle();
}

Routine celebrate()
{
    co_await closeChapterWith(honouredPig);
    setUpFestival();
    hide("Bba002a");
    showAll(revellers, false);
    for (const char* who : {"Bba001", "Party001", "Mob025"})
        setTalk(who, 2);
    pigFollows(honouredPig);
    co_await fadeOut();
    music("bgm_area08");
    eventOff();
    // Left until the cover is off and the event is over, as it ends with the save and idle.
    closeChapter();
}

// Setting the stage from a save

void arrangeOldTown(const std::string& destination)
{
    mapIcon(destination);
    MainStoryRyu::ChangeOldMode(true);
    gatekeeperStandsAside();
}

void arrangeAfterwards()
{
    setUpFestival();
    gatekeeperStandsAside();
    if (!nextBoat.isCalledFor())
        mapIcon(nextBoat.passageIcon());
    // After a load the paint is pointed out only while that part still needs buying; closeChapter
    // points to it without asking.
    if (nextBoat.needsBuying("Parts08"))
        pointToPaint();
}

// Returns whether that was all of the set.
bool hidePickedLitter(std::string_view set, int pieces)
{
    // There is no early exit, because every piece must be shown or hidden by its own flag even
    // when one is already known to be missing. For the set "NonStoryGomi" with 4 pieces the names
    // run from NonStoryGomi01 to NonStoryGomi04. A set of no pieces counts as complete.
    bool all = true;
    for (int piece = 1; piece <= pieces; ++piece) {
        const std::string name = fmt::format("{}{:02}", set, piece);
        prop(name).setShown(!hasFlag(name));
        all = all && hasFlag(name);
    }
    return all;
}

} // namespace

MainStoryRyu::MainStoryRyu()
    : EventScript({STEM(MainStoryRyu000), STEM(MainStoryRyu001), STEM(MainStoryRyu002), STEM(MainStoryRyu003),
                   STEM(MainStoryRyu004), STEM(MainStoryRyu005), STEM(MainStoryRyu006), STEM(MainStoryRyu007)})
{
}

void MainStoryRyu::Init()
{
    // These branches exclude one another and set up the stage for one point in the story. The
    // tests below them stand alone and may add to any branch.
    if (hasFlag(letIn)) {
        gatekeeperStandsAside();
        showProp(casketTrigger, casket);
    } else if (hasFlag(aged)) {
        arrangeOldTown("RyuEvent03");
        showProp(crowdTrigger);
    } else if (hasAnyFlag({sentToBeach, tidying, hunting})) {
        arrangeOldTown("RyuEvent02");
    } else if (hasFlag(complete)) {
        arrangeAfterwards();
    }
    if (PigIsOld(playerData().m_EventFlag))
        player().m_Pig->OldMode();
    if (hasFlag(sentToBeach))
        lockBeachFish(true);
    if (hasFlag(hunting)) {
        openSpawner(waters, lair);
        markBoss(waters, lair, boss);
    }
    if (!hasFlag(complete))
        shutShops(true);

    // Only picking up the last piece calls the boss.
    if (hidePickedLitter("MainStoryGomi", 15) && hasFlag(tidying))
        showProp(bigLitter);
    // The result is not needed here; the call only hides what has been picked up. In the story set
    // above, piece 6 is bigLitter itself, hidden by the loop and then brought back if the tidying
    // was saved with nothing left to pick.
    hidePickedLitter("NonStoryGomi", 4);

    // letIn and turnedAway are left out of the list on purpose: until the casket is opened, the
    // icon still has to lead there.
    if (hasFlag("TutorialBuildingEventComplete") && !hasAnyFlag({aged, sentToBeach, tidying, hunting, complete}))
        mapIcon("RyuEvent00");
}

void MainStoryRyu::ChangeOldMode(bool _Active)
{
    // Eight young and five old, so the aged town has three fewer people in its streets. Mob025 is
    // in neither list and is not touched.
    showAll(youngFolk, !_Active);
    showAll(oldFolk, _Active);
}

bool MainStoryRyu::PigIsOld(const Strings& flags)
{
    // A catch not yet followed up is still the hunt.
    const std::array old{aged, sentToBeach, tidying, hunting, caught};
    // The flags come in as an argument instead of through hasFlag, so the question can be put to
    // any list of flags.
    return std::ranges::any_of(old, [&](const char* flag) { return contains(flags, flag); });
}

void MainStoryRyu::DeleteOld()
{
    showAll(oldFolk, false);
}

Steps MainStoryRyu::MainStoryRyu000()
{
    // The opening line depends on the tutorial building: once that is complete he has a different
    // text.
    return {
        {"a", [] { return say(hasFlag("TutorialBuildingEventComplete") ? "MainStoryRyu01c" : "MainStoryRyu01b"); }},
        {"b", confer},
        {"bb", turnBack},
        {"d", openRoad},
    };
}

Steps MainStoryRyu::MainStoryRyu001()
{
    return {
        {"a", pigSniffs},
        {"b", lookAtCasket},
        {"bb", pigTrotsOver},
        {"c", openCasket},
        {"cc", [] { face(agedPig, Left); }},
        {"d", [] { ask("なんか白い", "おじいちゃん？"); }},
        {"e", breakNewsToPig},
        {"f", enterOldTown},
    };
}

Steps MainStoryRyu::MainStoryRyu002()
{
    return {{"a", crowdFrets}, {"b", oldWomanCalls}, {"c", followHerHome}};
}

Steps MainStoryRyu::MainStoryRyu003()
{
    return {
        {"a", sitDownForTea, Fired::ByGame},
        {"aa", [] { return jumpWith("ok", guestPig); }},
        {"b", grandsonBurstsIn},
        {"bb", [] { return hop(guestPig, 1, highHop); }},
        {"c", pigWhispers},
        {"cc", [] { pairFaces(Down, Down, guestPig); }},
        {"ccc", [] { face("Party001a", Up); }},
        {"d", setOutForBeach},
    };
}

Steps MainStoryRyu::MainStoryRyu004()
{
    // The camera moves of "e" and "f" are wrapped in thenResume, so the talk goes on only when the
    // camera has arrived.
    return {
        {"a", surveyLitter, Fired::ByGame},
        {"b", startTidying},
        {"c", beachIsClean},
        {"d", shadowAppears},
        {"e", [] { return thenResume(cameraTo(prop(bossShadow).position())); }},
        {"f", [] { return thenResume(cameraBack()); }},
        {"g", beginHunt},
    };
}

Steps MainStoryRyu::MainStoryRyu005()
{
    return {
        {"a", landBoss, Fired::ByGame},
        {"aa", bossRises, Fired::ByGame},
        {"b", bossStrikesUp},
        {"c", bossShowsOff},
        {"d", [] { ask("ええっと…", "実は…"); }},
        {"e", answered},
        {"ee", [] { stopMusic(); }},
        {"eee", [] { music("bgm_party01"); }},
        {"f", [] { return spinBoss(-360, 1); }},
        {"g", bossLiftsSpell},
        {"h", townGivesThanks},
        {"hh", [] { pairFaces(Right, Left, honouredPig); }},
        {"hhh", [] { pairFaces(Up, Up, honouredPig); }},
        {"hhhh", revellersJump},
        {"hhhhh", revellersSpin},
        {"i", celebrate},
    };
}
