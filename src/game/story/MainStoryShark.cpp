/*
 * Plays the chapter as named steps, which the tables at the end tie to short functions and
 * coroutines. Progress is kept in one flag at a time: `arrived`, the stages of the three decoys,
 * the stage of `lastHunt`, then `caught` and `complete`. The last step of a scene moves the flag
 * on and calls finish(), except that the catch of the shark moves it at the start. Init() reads
 * the same flags to put up the icons, props and spawners that belong to the point reached.
 */
#include "game/story/MainStoryShark.h"

#include "data/master/AreaData.h"
#include "data/player/PlayerData.h"
#include "game/events/EventControl.h"
#include "game/events/Verbs.h"
#include "game/fishing/FishingControl.h"
#include "game/stage/GameMain.h"
#include "game/story/BoatStage.h"
#include "game/story/StoryFish.h"

using namespace scene;

namespace {

constexpr BoatStage nextBoat{3};
// Looked up while compiling: a name that is not in story::bosses would dereference null there,
// which is an error and not a crash in the game.
constexpr story::Boss great = story::bossOf("Fish803");
constexpr auto shark = great.fish, waters = great.group, town = "Area21", townMusic = "bgm_area10";
constexpr auto fisherman = "Zovrabito01a", shop = "ZovraShop_06", standIn = "Pig001-20", spectacle = "SharkFishEvent01";
constexpr auto arrived = "MainStoryShark001", caught = "MainStoryShark003a", complete = "MainStorySharkComplete";

// One fish to catch. Three remoras come first, then the shark that they ride on.
using Hunt = story::Decoy;
constexpr auto& decoys = story::decoys;
// It borrows the decoys' form but is not one of their array, so presentDecoy() never returns it.
// Its last two fields are null and must not be used as text or mark.
constexpr Hunt lastHunt{"MainStoryShark003", great.spawner, "MainStoryShark05", nullptr, nullptr};

// Mob055 and Mob056 also stand in the town under their plain names, and gatherCrowd() swaps those
// two for their doubles here.
constexpr const char* crowd[]{"Zovrabito01Shark", "Shop99Shark", "Shio04Shark", "Kurofuku06aShark",
                              "Kurofuku06bShark", "Fugu01Shark", "Mob054Shark", "Mob055Shark",
                              "Mob056Shark",      "Mob061Shark", "Mob062Shark"};
constexpr const char* relievedTownsfolk[]{"Mob057", "Mob058", "Mob059", "Mob061", "Mob062"};

// Gives the first decoy whose stage flag is set, or null before and after the remoras. With
// "MainStoryShark002a" set it is decoys[1].
const Hunt* presentDecoy()
{
    const Hunt* hunt = std::ranges::find_if(decoys, [](const Hunt& decoy) { return hasFlag(decoy.stage); });
    return hunt == std::end(decoys) ? nullptr : hunt;
}

// Only the hunted decoy's waters hold one; at the last hunt none do.
void setDecoysAside(const Hunt& hunt)
{
    // The comparison is by address, so `hunt` has to be the array's own element. A copy of
    // decoys[1] would match nothing and leave all three limits at 0.
    for (const Hunt& decoy : decoys)
        AreaData::m_Instance->GetAreaParam(decoy.spawner)->m_MaxSpawn = &decoy == &hunt ? 1 : 0;
}

void openHunt(const Hunt& hunt)
{
    // The limits are set before the spawner opens, so it opens with the count meant for this hunt.
    setDecoysAside(hunt);
    openSpawner(waters, hunt.spawner, true);
}

// Serves the hunts for the three remoras. The shark's own hunt is opened by crowdFlees(), which
// has a scene to wind up as well.
void moveOn(const char* from, const Hunt& to)
{
    openHunt(to);
    notePosition();
    advanceFlag(from, to.stage);
    finish();
}

void childGetsLost()
{
    // Set by childIsHome(). Without this check Init() would put her back on the road at each
    // start.
    if (hasFlag("MainStorySharkYojoComplete"))
        return;
    hide("Youjo02");
    mapIcon("MainStoryShark08");
    icon("Youjo02a", Icon::Event);
    show("Youjo02a");
}

void gatherCrowd(bool gathered)
{
    actor("Mob055").setShown(!gathered);
    actor("Mob056").setShown(!gathered);
    showAll(crowd, gathered);
}

void fishermanGoesBackToWork()
{
    hide(fisherman);
    show("Zovrabito01");
}

void advertiseStove()
{
    mapIcon("MainStoryShark09");
    icon(shop, Icon::Event);
}

// The call to hunt

Routine arrive()
{
    removeMapIcon("MainStoryShark00");
    co_await curtain();
    co_await pigWarp();
    pairFaces(Left);
    co_await raiseCurtain();
    co_await say("MainStoryShark01a");
}

void enterTown()
{
    changeMusic(townMusic);
    hide("Shio03a");
    childGetsLost();
    mapIcon("MainStoryShark01");
    showProp("MainStoryShark02");
    notePosition();
    // Added and not advanced, as this is the chapter's first flag and there is none before it to
    // replace.
    addFlag(arrived);
    finish();
}

Routine overhear()
{
    addFlag("CheckArea21");
    removeMapIcon("MainStoryShark01");
    face(fisherman, Left);
    show("Shop99a");
    co_await glanceAt(prop("MainStoryShark01Icon").position());
    co_await say("MainStoryShark01b");
}

Routine hearTheirTrouble()
{
    co_await curtain();
    warpTo(fisherman, "Top");
    co_await pigWarp(Right);
    pairFaces(Down);
    face(fisherman, Up);
    face("Shop99a", Up);
    co_await raiseCurtain();
    speaker(fisherman);
    co_await talk(fisherman, 1);
}

Routine conferWithPig()
{
    co_await begin();
    co_await fadeIn();
    // Changed between fadeIn() and fadeOut(), while the screen is covered, so that nobody is seen
    // to vanish or turn.
    hide("Shop99a");
    face(fisherman, Down);
    pairFaces(Left, Right);
    co_await fadeOut();
    resume();
}

void beginHunt()
{
    hideProp("MainStoryShark02");
    changeMusic(townMusic);
    removeMapIcon("MainStoryShark01");
    mapIcon(decoys[0].mapIcon);
    setTalk(fisherman, 4);
    moveOn(arrived, decoys[0]);
}

// The decoys, and the shark

Routine decoyIsCaught()
{
    // Read while the caught remora's stage is still set; the steps "a" and "aa" move the flag only
    // after this. Moved earlier, it would name the next remora here.
    const Hunt* hunt = presentDecoy();
    if (!hunt)
        co_return;
    removeMapIcon(hunt->mapIcon);
    // Stepping on by one works because the pointer leads into `decoys`. After decoys[0] the mark
    // "MainStoryShark03" goes up; after decoys[2] there is no next one, and crowdFlees() puts up
    // the shark's mark.
    if (const Hunt* next = hunt + 1; next != std::end(decoys))
        mapIcon(next->mapIcon);
    co_await say(hunt->textAfter);
}

Routine sharkRises()
{
    co_await curtain();
    gatherCrowd(true);
    co_await landBeside("Shop99Shark", "Top");
    co_await pigWarp(Left);
    face("Shop99Shark", Right);
    pairFaces(Right);
    co_await fadeOut();

    co_await cameraTo(prop("MainStoryShark05aIcon").position());
    showProp(spectacle);
    playClip(prop(spectacle).child("Wave"));
    co_await seconds(3);
    // None of the jumps is awaited, so the eleven watchers and the pig leap together while the
    // clip below starts.
    for (const char* watcher : crowd)
        meanwhile(jump(watcher));
    meanwhile(jump("Pig"));
    playClip(prop(spectacle));
    co_await seconds(2);
    co_await cameraBack();
    co_await say("MainStoryShark03b");
}

Routine crowdFlees()
{
    co_await curtain();
    hideProp(spectacle);
    gatherCrowd(false);
    warpTo("Shop99Shark", "Top");
    co_await pigWarp(Up);
    pairFaces(Right);
    changeArea(town);
    // `lastHunt` matches no decoy, so all three limits become 0. This comes before the spawners
    // open, or a remora could still turn up beside the shark.
    setDecoysAside(lastHunt);
    co_await openSpawnersInTurn(waters, lastHunt.spawner);
    co_await seconds(1);
    markFish(shark);
    co_await fadeOut();
    changeMusic(townMusic);
    eventOff();
    mapIcon(lastHunt.mapIcon);
    hideProp(spectacle);
    playerData().SetLastAreaID(town);
    notePosition();
    advanceFlag(decoys[2].stage, lastHunt.stage);
    finish();
}

// The reward

Routine registerShark()
{
    // Moved before the first co_await, so a game saved anywhere in this scene is one that Init()
    // recognises and takes back to the hunt.
    advanceFlag(lastHunt.stage, caught);
    // The catch itself locks "Boss04a", one of the remoras' spots, so the shark's own "Boss04d"
    // has to be closed here.
    closeSpawner(waters, lastHunt.spawner);
    co_await breakOff();
    afterBossCatch();
    eventControl().PlayerMoveStop();
    stopMusic(1);
    co_await fadeIn();
    exhibitBoss(shark);
    takeFishAway(shark);
    co_await landBeside(standIn, "Left");
    pigStandIn(standIn);
    co_await fadeOut();
    music("bgm_event01");
    co_await showInBook(shark);
}

Routine pigWonders()
{
    eventOn();
    co_await zoomIn();
    co_await hop(standIn);
    co_await talkTo(standIn, 1);
}

Routine endChapter()
{
    co_await closeChapterWith(standIn);
    pigFollows(standIn);
    angling().AreaFishActive(town);
    co_await fadeOut();
    music(townMusic);
    eventOff();

    // From here to finish() nothing is awaited, so the rod, the shop and the flag change in one
    // go. A co_await in between would leave a gap in which the rod is given but the flag still
    // says `caught`, and Init() would send the player back to hunt.
    give("Rod18");
    shutShop(shop, false);
    for (const char* neighbour : relievedTownsfolk)
        setTalk(neighbour, 2);
    fishermanGoesBackToWork();
    removeMapIcon(lastHunt.mapIcon);
    mapIcon(nextBoat.passageIcon());
    advertiseStove();
    goalOff();
    advanceFlag(caught, complete);
    // Asked after the flag has moved, so that the quests are checked against the finished chapter.
    gameMain().CheckQuestActive(town);
    gameMain().CheckQuestActive("Area22");
    finish();
}

} // namespace

// Each script needs its entry here and its declaration in the header. The last four are defined
// with the side stories.
MainStoryShark::MainStoryShark()
    : EventScript({STEM(MainStoryShark001), STEM(MainStoryShark002), STEM(MainStoryShark004), STEM(MainStoryShark005),
                   STEM(MainStoryShark006), STEM(MainStoryShark007), STEM(MainStorySharkShio)})
{
}

void MainStoryShark::Init()
{
    // Saved between the catch and the reward (the catch keeps the controls until the book opens): the shark is
    // there to be caught again, and the aquarium gives back what its registration paid, which the catch pays anew.
    if (hasFlag(caught)) {
        // Has to come before `hunt` is chosen below, which then finds the last hunt's flag and
        // opens the shark's spawner again.
        advanceFlag(caught, lastHunt.stage);
        // A save from before the registration has paid nothing yet, so there is nothing to take
        // back.
        if (playerData().CheckFishReg(shark))
            playerData().SetBuildingMoney("Building01", -bossShare(shark));
    }

    // The last hunt is asked for by itself, since presentDecoy() searches the remoras only.
    const Hunt* hunt = hasFlag(lastHunt.stage) ? &lastHunt : presentDecoy();
    if (hasFlag(arrived)) {
        mapIcon("MainStoryShark01");
        showProp("MainStoryShark02");
    } else if (hunt) {
        mapIcon(hunt->mapIcon);
        hide("Shio03a");
        openHunt(*hunt);
    } else if (hasFlag(complete)) {
        fishermanGoesBackToWork();
        if (!nextBoat.isCalledFor())
            mapIcon(nextBoat.passageIcon());
        if (nextBoat.needsBuying("Parts09"))
            advertiseStove();
    }

    // True from the arrival on. Before that the chapter has changed nothing but the shop, which is
    // shut below until `complete` is set.
    if (hunt || hasAnyFlag({arrived, complete})) {
        hideProp("MainStoryShark01");
        childGetsLost();
    }
    if (!hasFlag(complete))
        shutShop(shop, true);
}

Steps MainStoryShark::MainStoryShark001()
{
    return {
        {"a", arrive},
        {"aa", enterTown},
        {"b", overhear},
        {"c", hearTheirTrouble},
        {"cc", [] { return hop("Pig"); }},
        {"d", conferWithPig},
        {"e", [] { ask("なんとかしなきゃ", "退治しよ"); }},
        {"f", answered},
        {"g", beginHunt},
    };
}

// "a" and "aa" lead from the first remora to the second and from the second to the third. After
// the third come "c" to "d", which bring on the shark.
Steps MainStoryShark::MainStoryShark002()
{
    return {
        {"#", decoyIsCaught, Fired::ByGame},
        {"a", [] { moveOn(decoys[0].stage, decoys[1]); }},
        {"aa", [] { moveOn(decoys[1].stage, decoys[2]); }},
        {"c", sharkRises},
        {"cc", [] { face("Pig", Left); }},
        {"d", crowdFlees},
    };
}

// Step "a" is the "MainStoryShark004a" that story::bosses names as the sequel of this catch. The
// two must change together, or the catch no longer leads to the reward.
Steps MainStoryShark::MainStoryShark004()
{
    return {
        {"a", registerShark, Fired::ByGame},
        {"aa", pigWonders, Fired::ByGame},
        {"b", [] { ask("調べてみよう", "理由があるかも？"); }},
        {"c", [] { return answeredWith(standIn, 2); }},
        {"d", endChapter},
    };
}
