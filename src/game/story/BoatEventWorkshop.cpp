// The four boats: the request, the hints, the deliveries, the building and the launch.
#include "base/Number.h"
#include "data/master/ItemData.h"
#include "engine/animation/ClipPlayer.h"
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/events/Verbs.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/story/BoatEvent.h"
#include "game/story/BoatStage.h"

using namespace scene;

namespace {

constexpr auto tetra = "Tetra01", pod = "Pod01", proudTetra = "Tetra01a", pigAtWorkshop = "Pig001-8";
constexpr auto sceneMusic = "bgm_event01", yardMusic = "bgm_area04";
constexpr BoatStage firstBoat{1};
constexpr int mapHint = 4, boatBook = 16;

Node& onBench(std::string_view name)
{
    return prop("WorkBenchi").child(name);
}

// Pod has a place of his own in each scene.
const char* podAtRequest(BoatStage stage)
{
    return stage.number == 2 ? "Pod01c" : "Pod01d";
}

// BuildBoat shows this actor and clearBench hides it again, so both must ask with the same stage.
const char* podAtLaunch(BoatStage stage)
{
    return stage.number == BoatStage::count ? "Pod01e" : "Pod01b";
}

Routine gatherRoundTetra()
{
    speaker(tetra);
    show(tetra);
    warpTo(tetra, "Right");
    meanwhile(pigWarp(Down));
    face("Pig", Down);
    // Lifts the cover that the caller has put up. The actors above take their places behind it.
    co_await fadeOut();
}

// Every boat

Routine offerParts(BoatStage stage)
{
    closeChoice();
    co_await breakOff();
    Strings parts = stage.parts();
    // Sorts a copy for the menu: boat 2's 07, 08, 06, 05 become 05, 06, 07, 08. The order in
    // BoatStage::parts() must stay as it is, since the hints and the first boat's marks go by
    // position.
    std::ranges::sort(parts);
    meanwhile(gameMain().ShowItemDeliveryMenu(parts, 1));
}

void countParts(BoatStage stage)
{
    windowOn();
    if (const int missing = stage.partsMissing(); missing > 0) {
        // The number has to be in place before the talk changes, so that the new text can show it.
        // If boat 2 lacks two parts, the text says 2 in talk 17, and Tetra's next talk is 15.
        conversation().m_ReplaceText = number::toText(missing);
        changeTalk(stage.talks().someLeft);
        return setTalk(tetra, stage.talks().missing);
    }
    // All the parts are in, so the event is on from here through the save and the building.
    // handOverBoat ends it.
    eventControl().m_IsEvent = true;
    removeMapIcon("BoatEvent001");
    icon(tetra, Icon::None);
    changeMusic(sceneMusic);
    changeTalk(stage.talks().allIn);
}

// Plays the building over the bench, swaps the hull for the finished boat halfway, and then
// changes the cast under a cover before the cheer. The clip's node must be a child of the bench,
// as must the boat named by stage.boat().
Routine BuildBoat(BoatStage stage)
{
    const bool last = stage.number == BoatStage::count;
    const Ref<Node> work = onBench("BoatUnlockAnimation");
    face(tetra, Down);
    work->show();
    // Gives the node one frame to become active before its clip is played.
    co_await nextFrame();
    playClip(*work);
    co_await seconds(2);
    // The swap comes two seconds into the clip and the clip gets two more before the cover, so the
    // new boat is seen while it plays.
    onBench("Boat00").hide();
    onBench(stage.boat()).show();
    co_await seconds(2);
    stopMusic(1);
    co_await fadeIn();

    // The same node serves all four boats, so it is stopped, rewound and hidden to be ready for
    // the next one.
    work->get<ClipPlayer>().stop();
    work->get<ClipPlayer>().rewind("BoatUnlock");
    work->hide();
    // These two walk off their marks in some of the scenes.
    place(proudTetra, where("Tetra01b"));
    place("Pod01b", where(pod));
    speaker(proudTetra);
    hide(tetra, pod);
    show(proudTetra, podAtLaunch(stage));
    if (last)
        face(podAtLaunch(stage), Right);
    warpTo(proudTetra, "Right");
    co_await pigWarp(Left);
    face("Pig", Left);
    co_await fadeOut();

    // Pod joins the cheer for the last boat alone. In the earlier scenes he is shown but left out.
    Strings crew{proudTetra, "Pig"};
    if (last)
        crew.push_back(podAtLaunch(stage));
    co_await cheer(crew);
}

Routine unveil(BoatStage stage)
{
    co_await begin();
    co_await BuildBoat(stage);
    music(sceneMusic);
    if (stage.number == 1)
        co_await zoomIn();
    if (stage.number == BoatStage::count)
        face(podAtLaunch(stage), Right);
    co_await talk(proudTetra, stage.talks().built, stage.number % 2 == 0);
}

// Call it behind the curtain, since it swaps the launch cast for the waiting pair in one go.
// Tetra01b's talk matches the one that arrangePassage sets when the game is loaded.
void clearBench(BoatStage stage)
{
    onBench(stage.boat()).hide();
    hide(proudTetra, podAtLaunch(stage));
    BoatEvent::buildersWait(true);
    face("Tetra01b", Down);
    face("Pod01c", Down);
    setTalk("Tetra01b", stage.talks().built);
}

void handOverBoat(BoatStage stage)
{
    music(yardMusic);
    give(stage.boat());
    gameManager().ChangeSkin(stage.boat());
    // From here on isBuilt() is true for this stage, so newestBoat() and the passages count the
    // boat.
    advanceFlag(stage.gathering(), stage.launched());
    if (stage.number == 1) {
        // The first launch puts up sign 0. A later boat changes the sign if BoatNeon001 is set:
        // boat 3 hides sign 2 and shows sign 3. Without the flag, sign 0 stays up.
        show(BoatStage{0}.sign());
    } else if (hasFlag("BoatNeon001")) {
        hide(BoatStage{stage.number - 1}.sign());
        show(stage.sign());
    }
    eventOff();
}

// Pod's hints. Text 0 opens them and the last one closes them; between is one for each part, which its last line
// follows with the next step. The hint for a part that has been handed over is passed by.
std::string hintStep(int index)
{
    // Index 0 gives "za", 1 gives "zb" and so on. The second letter keeps these steps apart from
    // the step "z" that boats 1 and 4 have.
    return {'z', char('a' + index)};
}

Routine giveHint(BoatStage stage, int index)
{
    const Strings parts = stage.parts();
    // A part that has been sent fires the step after its own. If boat 2 has Parts07 and Parts08,
    // "zb" fires "zc", that fires "zd", and the text h4 for Parts06 is said. The closing index
    // lies past the last part, so it fails this test and the chain ends there.
    if (index > 0 && index <= std::ssize(parts) && hasFlag("Send_" + parts[index - 1]))
        fire(stage.stem() + hintStep(index + 1));
    else
        co_await say(stage.text(stage.number == 1 ? number::toText(index + 3) : fmt::format("h{}", index + 1)));
}

// Adds the steps that all four boats share to a boat's own. A boat's own table must leave the
// names f, g, gg, h and the "z" pairs free for these.
Steps everyBoat(BoatStage stage, Steps steps)
{
    // The stage is captured by value, because the steps are run long after this function has
    // returned.
    steps.emplace_back("f", [=] { return offerParts(stage); });
    steps.emplace_back(
        "g", [=] { countParts(stage); }, Fired::ByGame);
    steps.emplace_back("gg", [] { save(); });
    steps.emplace_back("h", [=] { return unveil(stage); });
    // Two more steps than parts, for the opening and the closing hint: boat 1 with three parts
    // gets "za" to "ze".
    for (int index = 0; index < std::ssize(stage.parts()) + 2; ++index)
        steps.emplace_back(hintStep(index), [=] { return giveHint(stage, index); });
    return steps;
}

// The first boat

Routine meetTetra()
{
    stopGuide();
    removeMapIcon("BoatEvent001");
    icon(tetra, Icon::None);
    co_await curtain();
    // Lifts the curtain from the line above, so the zoom and the hop are seen.
    co_await gatherRoundTetra();
    co_await zoomIn();
    music(sceneMusic);
    co_await hop(tetra, 2);
    co_await talk(tetra, firstBoat.talks().workshop);
}

void handOverRope()
{
    // The rope is not in BoatStage::parts(), so it is neither counted as missing nor given a hint.
    take("Parts03");
    answered();
}

Routine explainBoats()
{
    co_await breakOff();
    co_await book(boatBook);
}

Routine pigMakesAPlan()
{
    co_await begin();
    co_await fadeIn();
    face(tetra, Down);
    speaker(pigAtWorkshop);
    pigStandIn(pigAtWorkshop);
    chara("Player").ChangePig(false);
    warpTo(pigAtWorkshop, "Right");
    co_await fadeOut();
    co_await talk(pigAtWorkshop, 1, true);
}

void setOutForFirstParts()
{
    BoatEvent::callToWorkshop();
    // The same bench, marks and goal that arrangeErrand restores for the gathering flag. Change
    // both together.
    BoatEvent::markFirstParts();
    clearGuide();
    setTalk(tetra, firstBoat.talks().missing);
    chara("Player").ChangePig(true);
    pigFollows(pigAtWorkshop);
    changeMusic(yardMusic);
    goal("船のパーツを見つけよう");
    notePosition();
    // The flag moves on before the save, so a reloaded game goes on with the search and not with
    // the first meeting.
    advanceFlag(firstBoat.called(), firstBoat.gathering());
    save(false);
    idle();
}

void findFirstPart(const std::string& mark)
{
    playSound("itemget");
    // The mark is one of those set by markFirstParts, whose letters follow the order of the parts.
    removeMapIcon(mark);
}

void turnToTetra()
{
    face(proudTetra, Right);
    face("Pig", Left);
    face("Player", Left);
}

Routine podBringsRadar()
{
    co_await begin();
    co_await walk("Pod01b", {27.44f, -7.3f}, 1.2f, "Bottom");
    face("Pod01b", Right);
    co_await say("BoatEvent012");
}

// Boat 1 has its own launch, because it also opens the shop, hands over the radar and leads on to
// the next goal. All of that comes before the save.
Routine launchFirstBoat()
{
    co_await curtain();
    clearBench(firstBoat);
    setTalk("Pod01c", 1);
    resetZoom();
    co_await fadeOut();
    handOverBoat(firstBoat);
    addFlag("LimitRadar");
    gameManager().AddItem("Radar02", 1, itemData().GetItemParam("Power02")->m_Value);
    // This, the shop and Architect01a are what Init sets up for a first boat that has been built.
    showBlocks(firstBoat.farBlock(), false);
    shutShop("ZovraShop_02", false);
    hide("Architect01a");
    mapIcon("BossEvent001a");
    goal("荒れた海を越えよう！");
    notePosition();
    // Init uses this flag to bring the waiting builders back.
    addFlag("BossEvent001-1");
    save(false);
    idle();
}

void lightSign()
{
    addFlag("BoatNeon001");
    // Takes down sign 0 and puts up that of the newest boat. With no boat built there is no sign
    // to put up, and the flag waits for later.
    hide(BoatStage{0}.sign());
    if (const int newest = BoatEvent::newestBoat(); newest > 0)
        show(BoatStage{newest}.sign());
}

// The later boats

Routine thinkAgain(BoatStage stage)
{
    // The player can run into the same bad sea again while the errand is open. The flags then stay
    // as they are, and the scene only closes its text.
    if (hasAnyFlag({stage.called(), stage.gathering()})) {
        co_await breakOff();
        meanwhile(closeText());
        eventOff(); // the storm's warning has turned it on
        co_return;
    }
    removeMapIcon(stage.passageIcon());
    icon(tetra, Icon::None);
    // Marks that the warning has been heard. headForWorkshop turns it into the call.
    addFlag(stage.warned());
    co_await curtain();
    if (stage.number == BoatStage::count) {
        // The fog has no shore to be washed up on, so the player is put back at the side he came
        // from, behind the curtain and facing away.
        BoatEvent::putBackFromFog();
        turnBoat(Down);
    }
    co_await raiseCurtain();
    co_await say(stage.text("b"));
}

void headForWorkshop(BoatStage stage)
{
    // On the way out of the fog the track depends on the side. If the side is unknown the name is
    // empty and the music is left alone.
    if (const std::string track = stage.number == BoatStage::count ? BoatEvent::musicBeforeFog() : "bgm_area07";
        !track.empty())
        areaMusic(track);
    BoatEvent::callToWorkshop();
    // arrangeErrand sets the same talk on loading while the called flag stands.
    setTalk(tetra, stage.talks().call);
    advanceFlag(stage.warned(), stage.called());
    save(false);
    idle();
}

Routine tetraLooksUp()
{
    icon(tetra, Icon::None);
    stopGuide();
    co_await jump(tetra, 1, 0.35f);
}

Routine hearRequest(BoatStage stage)
{
    co_await curtain();
    // The usual Pod makes way for the one of this scene behind the curtain. setOutForParts swaps
    // them back.
    hide(pod);
    show(podAtRequest(stage));
    chara(podAtRequest(stage)).SetDefaultDirection();
    co_await gatherRoundTetra();
    music(sceneMusic);
    co_await zoomIn();
    co_await talk(tetra, stage.talks().workshop, stage.number == BoatStage::count);
}

Routine setOutForParts(BoatStage stage)
{
    co_await curtain();
    // Tetra is shown again as well, whatever the scene did with her.
    show(tetra, pod);
    hide(podAtRequest(stage));
    co_await closeText();
    co_await fadeOut();
    music(yardMusic);
    icon(tetra, Icon::Event);
    setTalk(pod, stage.talks().pod);
    setTalk(tetra, stage.talks().missing);
    if (stage.number == 2)
        notePosition();
    // From called to gathering before the save, so that step e is not needed again after a reload.
    advanceFlag(stage.called(), stage.gathering());
    save(false);
    idle();
}

// Same order as in launchFirstBoat: the bench is cleared behind the curtain, and the boat and its
// flag are handed over after it has lifted.
Routine launch(BoatStage stage)
{
    co_await curtain();
    clearBench(stage);
    co_await closeText();
    co_await fadeOut();
    handOverBoat(stage);
    // arrangePassage puts this icon back on loading for as long as the boat is launched but not
    // complete. celebrateCrossing removes it.
    mapIcon(stage.passageIcon());
    if (stage.number == 2)
        notePosition();
    save(false);
    idle();
}

// The steps of boats 2 to 4, on top of those from everyBoat. A boat's own table must not use a to
// e or i.
Steps laterBoat(BoatStage stage, Steps steps)
{
    steps.emplace_back("a", [=] { return thinkAgain(stage); });
    steps.emplace_back("b", [=] { headForWorkshop(stage); });
    steps.emplace_back("c", tetraLooksUp);
    steps.emplace_back("d", [=] { return hearRequest(stage); });
    steps.emplace_back("e", [=] { return setOutForParts(stage); });
    steps.emplace_back("i", [=] { return launch(stage); });
    return everyBoat(stage, std::move(steps));
}

void hush()
{
    stopMusic(1);
}

// Used by boats 2 and 3, while the music is off or has just come back.
Routine pigObjects()
{
    playSound("attack");
    co_await jump("Pig");
}

Routine pigSpins(const char* sound)
{
    playSound(sound);
    co_await roll03("Pig", 2, 0.05f);
}

Routine podWakesUp()
{
    // The text is held while Pod turns and a second passes, and nextText lets it go on.
    co_await breakOff();
    face("Pod01d", Right);
    co_await seconds(1);
    nextText();
}

void lookAtBoat()
{
    face("Player", Up);
    face("Pig", Up);
    face(proudTetra, Left);
}

void lookTo(Facing playerLooks, Facing pigLooks)
{
    face("Player", playerLooks);
    face("Pig", pigLooks);
}

Routine tetraStrikesAPose()
{
    // The music stops for the roll so that the fanfare stands alone, and it starts again once the
    // pose is over.
    stopMusic(0.25f);
    co_await roll(proudTetra, 2, 0.05f, false);
    playSound("result_exlarge");
    co_await pose(proudTetra);
    music(sceneMusic);
}

Routine tetraGoesToPod()
{
    music(sceneMusic);
    co_await begin();
    // The text is interrupted for the walk. Talk 22 opens where she arrives, and Pod has turned to
    // her by then.
    co_await walk(proudTetra, {26.92f, -5.98f}, 1.4f, "Bottom");
    face("Pod01b", Down);
    co_await talk(proudTetra, 22);
}

void podGrumbles()
{
    face("Pod01d", Right);
    playSound("fuman");
}

} // namespace

Steps BoatEvent::BoatEvent001()
{
    // Boat 1 goes to everyBoat directly, as it has its own meeting, departure and launch in place
    // of the steps that laterBoat adds.
    return everyBoat(firstBoat,
                     {
                         {"a", meetTetra},
                         {"b", [] { ask("まじすか", "やったー"); }},
                         {"c", handOverRope},
                         {"cc", explainBoats},
                         {"d", pigMakesAPlan, Fired::ByGame},
                         {"dd", [] { hint(mapHint); }},
                         {"ddd", [] { closeHint(mapHint); }},
                         {"e", setOutForFirstParts},
                         {"ea", [] { findFirstPart("BoatEvent001a"); }},
                         {"eb", [] { findFirstPart("BoatEvent001b"); }},
                         {"ec", [] { findFirstPart("BoatEvent001c"); }},
                         {"hh", turnToTetra},
                         {"i", podBringsRadar},
                         {"j", launchFirstBoat},
                         {"z", lightSign},
                     });
}

Steps BoatEvent::BoatEvent002()
{
    // No mark to remove here, unlike findFirstPart: the later boats' parts are not put on the map
    // by these scenes.
    const auto findPart = [] { playSound("itemget"); };
    return laterBoat({2},
                     {
                         {"dd", [] { face("Pod01c", Up); }},
                         {"ea", findPart},
                         {"eb", findPart},
                         {"ec", findPart, Fired::Optionally},
                         {"ed", findPart, Fired::Optionally},
                         {"hh", hush},
                         {"hhh", pigObjects},
                         {"hhhh", [] { music(sceneMusic); }},
                     });
}

Steps BoatEvent::BoatEvent003()
{
    return laterBoat({3},
                     {
                         {"dd", podWakesUp},
                         {"hh", [] { return pigSpins("kira"); }},
                         {"hhx", lookAtBoat},
                         {"hhy", [] { lookTo(Left, Left); }},
                         {"hhh", hush},
                         {"hhhh", tetraStrikesAPose},
                         {"hhhhx", pigObjects},
                         {"hhhhy", [] { return pigSpins("shogeru"); }},
                         {"hhhhh", tetraGoesToPod},
                         {"hhhhhh", [] { lookTo(Right, Left); }},
                     });
}

Steps BoatEvent::BoatEvent004()
{
    return laterBoat({4}, {{"dd", podGrumbles}, {"z", [] { return hop("Pig"); }}});
}
