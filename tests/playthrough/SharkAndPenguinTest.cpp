// The shark's and the penguin's chapters, with the third boat between them and their side scenes.
#include "Boats.h"
#include "Leg.h"
#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/aquarium/KeptFish.h"
#include "game/events/Verbs.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Journey.h"
#include "support/verbs/Read.h"
#include "support/verbs/Tanks.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>

namespace {

constexpr auto herring = "Fish245";

// CheckItemState can go below zero for an item that the player lacks; as 0 it can be compared with
// an expected count.
int held(std::string_view item)
{
    return std::max(0, playerData().CheckItemState(item));
}

// The aquarium lists its fish by guid, so each one's item has to be looked up to learn its
// species. Every guid in the list must still have an item, as the result is dereferenced
// unchecked.
int kept(std::string_view species)
{
    const Strings fish = playerData().GetAquaAllFishList();
    return int(std::ranges::count_if(fish, [&](const std::string& guid) {
        return GameUtils::GetFishItemID(*playerData().GetItemValue(guid)) == species;
    }));
}

// If headFor returns false, the trigger is left for a later move: the flags have not changed, so
// the leg chooses the same step again. The short wait gives a scene time to start before the
// caller reads on.
void enter(Robot& robot, const std::string& area, std::string_view trigger)
{
    if (headFor(robot, area))
        walkInto(robot, scene::prop(trigger));
    robot.wait(0.2f);
}

void visit(Robot& robot, const std::string& area, std::string_view character, const Strings& answers)
{
    if (headFor(robot, area))
        speakTo(robot, character, answers);
}

// A scene that registers a boss stops at the picture book.
void readThroughBook(Robot& robot, const Strings& answers)
{
    readOn(robot, answers);
    // With one of these flags set and the controls still withheld after reading, the book is what
    // holds up the scene. If the controls are back, there is no book to wait for, and waiting
    // would only run out.
    if (!hasAnyFlag({"MainStoryShark003a", "MainStoryPen002a"}) || hasControl())
        return;
    robot.waitFor("Book/Celebration");
    robot.wait(1);
    keepsake(robot, "registered");
    robot.tap("UIManager.OnCloseBookFish");
    // The scene goes on once the book is closed, so its remaining lines are read here.
    readOn(robot, answers);
}

// Room and life come before the hook, because the fight follows it at once. A lost fight is not
// reported to the caller: as long as the flags stay the same, the next move hunts again.
void hunt(Robot& robot, const std::string& species)
{
    headFor(robot, "Area21");
    makeRoom(robot);
    recoverLife(robot);
    hookFish(robot, species);
    keepsake(robot, "hooked-" + species);
    if (fight(robot, {.retries = 3}) == BattleEnd::Caught)
        closeResult(robot);
    robot.wait(0.5f);
}

// The stages are asked from the last to the first, so a flag left over from an earlier one cannot
// send the player back. With MainStoryShark002a set, for example, the player visits Youjo02a until
// MainStorySharkYojoComplete is set, and from then on hunts Fish210.
void advanceShark(Robot& robot, const Strings& answers)
{
    keepsake(robot, "free");
    if (hasFlag("MainStorySharkComplete")) {
        // The chapter is over but the leg is not: isDone also waits for CheckShioEvent02.
        if (headFor(robot, "Area22"))
            tryWalkTo(robot, {-69.8f, -24});
    } else if (hasFlag("MainStoryShark003")) {
        hunt(robot, "Fish803");
    } else if (hasAnyFlag({"MainStoryShark002", "MainStoryShark002a", "MainStoryShark002b"})) {
        if (hasFlag("MainStorySharkYojoComplete"))
            hunt(robot, "Fish210");
        else
            visit(robot, "Area21", "Youjo02a", answers);
    } else {
        enter(robot, "Area21", hasFlag("MainStoryShark001") ? "MainStoryShark02" : "MainStoryShark01");
    }
    readThroughBook(robot, answers);
}

// Does one thing per move. Starting with no herring and losing none, three moves catch one each
// and the fourth hands them over. The number is read from the tanks, so a restart in between does
// not upset it.
void feedEmperor(Robot& robot, Strings answers)
{
    if (kept(herring) < 3) {
        headFor(robot, "Area26");
        // The filter turns herring down, so that making room does not cost the ones already
        // caught.
        makeRoom(robot, 1, [](const KeptFish& fish) { return fish.species->m_ID != herring; });
        catchFish(robot, herring);
        return;
    }
    // This is why the answers are taken by value: the one that hands the fish over is added for
    // this talk alone.
    answers.push_back("わたす");
    visit(robot, "Area27", "Pen01", answers);
    handOverFish(robot);
}

void advancePenguin(Robot& robot, const Strings& answers)
{
    // The boat comes first: until its flag is set, each move goes to advanceBoat and the chapter's
    // flags are not looked at.
    if (!hasFlag("BoatEvent003Complete"))
        return advanceBoat(robot, 3, answers);
    keepsake(robot, "free");
    if (hasFlag("MainStoryPenComplete")) {
        if (scene::actor("Kurofuku09a").isShown()) { // the gate's guards are off duty from the next start
            visit(robot, "AreaEX3", "Kurofuku09a", answers);
            // The guard's talk, the restart and the walk to the scene belong to one move. If the
            // move is interrupted, the next one asks again whether the guard is still shown.
            robot.restart();
            enterGame(robot);
        }
        enter(robot, "AreaEX3", "MainStoryPen03");
    } else if (hasFlag("MainStoryPen002a")) {
        visit(robot, "Area27", "Pen01", answers);
    } else if (hasFlag("MainStoryPen002")) {
        feedEmperor(robot, answers);
    } else if (hasFlag("MainStoryPen001")) {
        enter(robot, "Area27", "MainStoryPen02");
    } else {
        enter(robot, "Area26", "MainStoryPen01");
    }
    readThroughBook(robot, answers);
}

void advancePhotograph(Robot& robot, const Strings& answers)
{
    if (hasFlag("CheckShioEvent03b")) {
        enter(robot, "AreaEX9", "MainStoryShark07");
    } else {
        visit(robot, "Area22", "Shio04b", answers);
        // The talk just held may set the flag that ends the leg. No further move would follow, so
        // Shio04c is spoken to now.
        if (hasFlag("CheckShioEvent03"))
            speakTo(robot, "Shio04c", answers);
    }
    readOn(robot, answers);
}

// Builds a save in which the chapters before the shark's are over. The caller's flags are joined
// to a text that ends in a space, and the whole is then split into words.
PreparedSave standIn(const std::string& flags, int level, std::vector<std::pair<std::string, int>> items = {})
{
    return {
        .moreFlags = text::words(
            "BoatEvent001Complete BoatEvent002Complete BossEvent001Complete LimitRadar TutorialBuildingEventComplete "
            "MainStoryRyuComplete MainStoryManbouComplete CheckShioEvent01 CheckShio CheckFugu CheckTetra CheckPod "
            "CheckArea04 CheckArea10 CheckArea15 CheckAreaEX5 UnlockArea004 UnlockArea015 UnlockArea018 "
            + flags),
        .coins = 30000,
        .level = level,
        .items = std::move(items)};
}

// Ends in a space, so that photographLeg can append more names to it.
const std::string afterShark =
    "MainStorySharkComplete MainStorySharkYojoComplete CheckShioEvent02 CheckArea20 CheckArea21 ";

Leg sharkLeg(Strings answers)
{
    return {.isDone = [] { return hasFlag("MainStorySharkComplete") && hasFlag("CheckShioEvent02"); },
            .advance =
                [answers](Robot& robot) {
                    advanceShark(robot, answers);
                    // Checked after each finished move: the reward is there exactly once when its
                    // flag is set and not at all before. A reward lost or given twice over a
                    // restart would show here.
                    EXPECT_EQ(held("Parts12"), hasFlag("MainStorySharkYojoComplete") ? 1 : 0);
                    EXPECT_EQ(held("Rod18"), hasFlag("MainStorySharkComplete") ? 1 : 0);
                },
            .standIn = standIn("", 90, {{"Parts11", 1}})};
}

Leg penguinLeg(Strings answers)
{
    // Lies beyond MainStoryPenComplete, so advancePenguin still has a branch to play after the
    // chapter's own end.
    return {.isDone = [] { return hasFlag("MainStoryPenShio002"); },
            .advance =
                [answers](Robot& robot) {
                    advancePenguin(robot, answers);
                    EXPECT_EQ(held("Parts14"), hasFlag("MainStoryPenComplete") ? 1 : 0);
                },
            .standIn = standIn(afterShark, 100, {{"Parts11", 1}, {"Parts12", 1}})};
}

Leg photographLeg(Strings answers)
{
    return {.isDone = [] { return hasFlag("CheckShioEvent03"); },
            .advance = [answers](Robot& robot) { advancePhotograph(robot, answers); },
            .standIn =
                standIn(afterShark + "BoatEvent003Complete BoatEvent004Complete CheckArea28 CheckShioEvent03a", 100)};
}

} // namespace

LEG(shark, manbou, sharkLeg({}));
LEG(pen, shark, penguinLeg({}));
// Starts from the same checkpoint as pen and differs only in the answers given.
LEG(pen_other_way, shark, penguinLeg({"ピグは\nだいじょぶ？", "お前が\nいるだろ"}));
LEG(photograph, last_boat, photographLeg({"じゃあ行く"}));
