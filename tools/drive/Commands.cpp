/*
 * Maps the verbs of a script to calls on the Robot and on the helpers for play. Each row of one
 * constant table pairs a verb and its help text with a lambda that picks its arguments by
 * position, converts them and makes the call. The lambdas do not count their arguments first: a
 * missing word comes to light in Arguments::word, when it is asked for. Nothing is kept here
 * between two verbs, so whatever press leaves for move and release to build on is held by the
 * Robot.
 */
#include "drive/Commands.h"

#include "base/Number.h"
#include "support/BegunGame.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Read.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Tanks.h"
#include "support/verbs/Walk.h"

// The reference points into words, so it is good only as long as this Arguments lives and its
// words are unchanged.
const std::string& Arguments::word(size_t index) const
{
    // Indexes count from 0, the message from 1: "tap-at 5" has one word, so asking for word(1)
    // reports that argument 2 is missing. The test must come before the indexing, which checks no
    // bounds itself.
    if (index >= words.size())
        fail("argument {} is missing", index + 1);
    return words[index];
}

float Arguments::number(size_t index) const
{
    // Going through word means that a missing number gives the same message as a missing word,
    // before any conversion. numberOr uses its fallback only for a missing word; one that is
    // present is still converted here.
    return number::toFloat(word(index));
}

namespace {

using In = const Arguments&;

// Takes two neighbouring words as x and y. In "drag 1 2 3 4" the calls with first 0 and 2 give (1,
// 2) and (3, 4), which leaves index 4 for the optional seconds.
Vec2 point(In in, size_t first)
{
    // Braces evaluate from left to right, so when both numbers are missing the complaint is about
    // x.
    return {in.number(first), in.number(first + 1)};
}

// Verbs must be unique, since the lookup takes the first match. A row that uses all() accepts
// several words as one text, so "choose Yes please" passes "Yes please"; one that uses word(0)
// ignores the words after it. Whole numbers are read as floats and cut by int(), so "tank 1.9"
// shows tank 1. The lambdas must capture nothing, or they would not convert to the plain function
// pointer in Command. Where two calls are joined by a comma, the left one finishes first:
// checkpoint saves before it launches again.
const Command table[] = {
    {"shot", "NAME: write a picture and print its path",
     [](Robot& r, In in) { fmt::print("{}\n", r.shot(in.word(0)).string()); }},
    {"tree", "[TARGET [DEPTH]]: print the visible nodes",
     [](Robot& r, In in) { fmt::print("{}", r.tree(in.words.empty() ? "" : in.word(0), int(in.numberOr(1, 99)))); }},
    {"wait", "SECONDS", [](Robot& r, In in) { r.wait(in.number(0)); }},
    {"wait-for", "TARGET", [](Robot& r, In in) { r.waitFor(in.all()); }},
    {"tap", "TARGET: the end of a path, Class.Handler, or =label", [](Robot& r, In in) { r.tap(in.all()); }},
    {"tap-at", "X Y: stage units from the middle", [](Robot& r, In in) { r.tapAt(point(in, 0)); }},
    {"press", "X Y", [](Robot& r, In in) { r.press(point(in, 0)); }},
    {"move", "X Y", [](Robot& r, In in) { r.moveTo(point(in, 0)); }},
    {"release", "", [](Robot& r, In) { r.release(); }},
    {"drag", "X Y X Y [SECONDS]", [](Robot& r, In in) { r.drag(point(in, 0), point(in, 2), in.numberOr(4, 0.3f)); }},
    {"scroll-to", "TARGET", [](Robot& r, In in) { r.scrollTo(r.waitFor(in.all())); }},
    {"type", "TEXT", [](Robot& r, In in) { r.type(in.all()); }},
    {"resize", "WIDTH HEIGHT", [](Robot& r, In in) { r.resize(int(in.number(0)), int(in.number(1))); }},
    {"away", "HOURS: in the background", [](Robot& r, In in) { r.stayAway(TimeSpan::fromHours(in.number(0))); }},
    {"start", "from launch, past the title into the game", [](Robot& r, In) { pressStart(r); }},
    {"clear-ads", "", [](Robot& r, In) { clearAds(r); }},
    {"fish", "[SPECIES or SPAWNER]: go, cast, fight and close the result",
     [](Robot& r, In in) { fmt::print("{}\n", catchFish(r, in.words.empty() ? "" : in.word(0))); }},
    {"hook", "[SPECIES or SPAWNER]: until the battle begins",
     [](Robot& r, In in) { hookFish(r, in.words.empty() ? "" : in.word(0)); }},
    {"cast", "from here", [](Robot& r, In) { cast(r); }},
    {"fight", "[ERROR]: of its taps, in seconds", [](Robot& r, In in) { fight(r, {in.numberOr(0, Angler().error)}); }},
    {"close-result", "", [](Robot& r, In) { closeResult(r); }},
    {"tank", "NUMBER: show it, counting from 0", [](Robot& r, In in) { showTank(r, int(in.number(0))); }},
    {"leave-tanks", "", [](Robot& r, In) { leaveTanks(r); }},
    {"unlock-tank", "", [](Robot& r, In) { unlockTank(r); }},
    {"feed", "FOOD", [](Robot& r, In in) { feedTank(r, in.word(0)); }},
    {"sell-all", "of the tank shown", [](Robot& r, In) { sellFish(r, fishInTank()); }},
    {"move-all", "TANK", [](Robot& r, In in) { moveFish(r, fishInTank(), int(in.number(0))); }},
    {"make-room", "[PLACES]: in the tanks", [](Robot& r, In in) { makeRoom(r, int(in.numberOr(0, 1))); }},
    {"decoration", "ITEM: tap its icon", [](Robot& r, In in) { tapDecoration(r, in.word(0)); }},
    {"place", "ACCESSORY X Y", [](Robot& r, In in) { placeAccessory(r, in.word(0), point(in, 1)); }},
    {"restart", "", [](Robot& r, In) { r.restart(); }},
    {"walk", "X Y: in the world, on foot or by boat", [](Robot& r, In in) { tryWalkTo(r, point(in, 0)); }},
    {"put", "X Y: the player, without the walk", [](Robot& r, In in) { putPlayerAt(r, point(in, 0)); }},
    {"steer", "X Y SECONDS: hold the stick", [](Robot& r, In in) { steer(r, point(in, 0), in.number(2)); }},
    {"walk-up-to", "CHARACTER", [](Robot& r, In in) { walkUpTo(r, in.word(0)); }},
    {"walk-into", "TARGET: a node with a trigger", [](Robot& r, In in) { walkInto(r, r.waitFor(in.all())); }},
    {"examine", "TARGET", [](Robot& r, In in) { examine(r, r.waitFor(in.all())); }},
    {"enter", "HOUSE", [](Robot& r, In in) { enterHouse(r, in.word(0)); }},
    {"leave", "the house", [](Robot& r, In) { leaveHouse(r); }},
    {"unlock", "NAME: walk up to a gate or bridge and pay", [](Robot& r, In in) { buyUnlock(r, in.word(0)); }},
    {"read", "[ANSWER…]: sit through the scene, and print its lines",
     [](Robot& r, In in) { fmt::print("{}\n", text::join(readOn(r, in.words), "\n\n")); }},
    {"speak-to", "CHARACTER: walk up and read", [](Robot& r, In in) { speakTo(r, in.word(0)); }},
    {"next", "one line", [](Robot& r, In) { readLine(r); }},
    {"choose", "ANSWER", [](Robot& r, In in) { choose(r, in.all()); }},
    {"quests", "open the board", [](Robot& r, In) { openQuestBoard(r); }},
    {"hand-in", "QUEST: to its giver", [](Robot& r, In in) { handInQuest(r, in.word(0)); }},
    {"shop", "SHOP: walk up and open it", [](Robot& r, In in) { openShop(r, in.word(0)); }},
    {"buy", "ITEM: in the open shop", [](Robot& r, In in) { buy(r, in.word(0)); }},
    {"capsule", "LINEUP: draw one", [](Robot& r, In in) { openCapsuleMachine(r, in.word(0)), drawCapsules(r, 1); }},
    {"exhibit", "enter the aquarium building", [](Robot& r, In) { enterExhibit(r); }},
    {"donate", "all that the exhibit takes", [](Robot& r, In) { donateFish(r); }},
    {"rank-up", "in the exhibit", [](Robot& r, In) { rankUp(r); }},
    {"checkpoint", "NAME: keep this save for --from",
     [](Robot& r, In in) { r.saveCheckpoint(in.word(0)), r.launch(); }},
};

} // namespace

std::span<const Command> commands()
{
    // The span only views the table, which has static storage, so callers may keep it or pointers
    // to its rows for the whole run.
    return table;
}
