// What the playthrough never does: ignoring warnings, turning back, asking for hints and cancelling.
#include "data/player/PlayerData.h"
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/events/Verbs.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/story/BoatStage.h"
#include "support/BegunGame.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>

namespace {

constexpr Vec2 boatyard{26, -7.5f};
// One starting point for each passage, in the order of the stages. Stages count from 1, so stage 3
// reads index 2, {-29.6, 64.2}.
constexpr Vec2 beforePassage[BoatStage::count]{{-8.7f, 27.5f}, {26, -78.5f}, {-29.6f, 64.2f}, {26.6f, 77}};

// The flags of a player who has finished each boat before this one. For 3 these are the two fixed
// flags and the completion of boats 1 and 2; for 1 the loop adds nothing.
Strings flagsBefore(int boat)
{
    Strings flags{"CheckPig", "CheckShioEvent01"};
    for (int number = 1; number < boat; ++number)
        flags.push_back(BoatStage{number}.complete());
    return flags;
}

// Returns the lines that were read after running into the gate. The short wait comes before the
// reading, and an empty list means that nothing was said.
Strings sailInto(Robot& robot, const std::string& seaGate)
{
    walkInto(robot, *gameMain().GetUnlockObject(seaGate).at(0));
    robot.wait(0.2f);
    return readOn(robot);
}

bool mentions(const Strings& lines, std::string_view word)
{
    // The lines are joined without a space, so a word that is broken across two of them is still
    // found.
    return text::contains(text::join(lines, ""), word);
}

} // namespace

TEST(Passages, WarnAndThenThrowBackWhoeverSailsOn)
{
    constexpr const char* putBackIn[BoatStage::count]{"Area01", "Area15", "Area24", "Area28"};
    // Each stage gets a game of its own, so that no flag or position is carried over from the
    // passage before.
    for (BoatStage stage{1}; stage.number <= BoatStage::count; ++stage.number) {
        SCOPED_TRACE(stage.stem());
        BegunGame game({.moreFlags = flagsBefore(stage.number)}, {.pictures = "passage-" + stage.stem()});
        putPlayerAt(game, beforePassage[stage.number - 1]);
        EXPECT_FALSE(sailInto(game, stage.nearBlock()).empty());
        // The first passage warns without setting its called() flag; the later three set it at the
        // near block.
        EXPECT_EQ(hasFlag(stage.called()), stage.number > 1);

        // Sailing on past the warning throws the player back. The area is looked up by stage, and
        // only in the last one is the player still in the boat afterwards.
        sailInto(game, stage.farBlock());
        keepsake(game, "put-back");
        EXPECT_EQ(playerData().GetLastAreaID(), putBackIn[stage.number - 1]);
        EXPECT_EQ(player().m_Chara->m_IsBoat, stage.number == BoatStage::count);
        EXPECT_EQ(player().m_Chara->node().localRotation(), 0);
        // The player must not be put down where they are stuck: some spot more than 3 units away
        // has to be within reach on foot or by boat, as they now are.
        EXPECT_TRUE(findWay(player().feet(), [&](Vec2 feet) { return glm::distance(feet, player().feet()) > 3; }));
    }
}

TEST(Passages, ASecondWarningChangesNothingAndGivesTheControlsBack)
{
    // With gathering() already set, the warning must leave both of its own flags unset and end its
    // event, or the player would be left without controls.
    const BoatStage stage{2};
    Strings flags = flagsBefore(stage.number);
    flags.push_back(stage.gathering());
    BegunGame game({.moreFlags = flags});
    putPlayerAt(game, beforePassage[1]);
    sailInto(game, stage.nearBlock());
    EXPECT_FALSE(eventControl().m_IsEvent);
    EXPECT_FALSE(hasAnyFlag({stage.warned(), stage.called()}));
}

TEST(Workshop, PodHintsOnlyAtWhatTetraStillLacks)
{
    // Parts01 and Parts04 are already sent, so the hint has to name the screw and neither the
    // engine nor the board.
    BegunGame game({.moreFlags = {"BoatEvent001-2", "Send_Parts01", "Send_Parts04"}});
    putPlayerAt(game, boatyard);
    const Strings lines = speakTo(game, "Pod01");
    EXPECT_TRUE(mentions(lines, "スクリュー"));
    EXPECT_FALSE(mentions(lines, "エンジン") || mentions(lines, "板"));
}

TEST(Workshop, TetraTakesPairsWholeAndAsksAgainAfterACancel)
{
    Strings flags = flagsBefore(4);
    flags.push_back("BoatEvent004-3");
    // One Parts14 and two Parts15 are held. The first visit takes both Parts15 and leaves the
    // single Parts14, as half a pair is not accepted.
    BegunGame game({.moreFlags = flags, .items = {{"Parts14", 1}, {"Parts15", 2}}});
    // The talk is set by hand to the one in which she asks for parts. It must still be 35 after
    // the cancel, so that she asks again next time.
    scene::setTalk("Tetra01", 35);
    putPlayerAt(game, boatyard);

    speakTo(game, "Tetra01");
    handOverItem(game);
    EXPECT_TRUE(mentions(readOn(game), "3しゅるい"));
    EXPECT_FALSE(scene::holds("Parts15"));

    speakTo(game, "Tetra01");
    // Only the odd Parts14 is left, so nothing can be sent and closing the list is the way out.
    // That counts as a refusal and costs no item.
    EXPECT_FALSE(game.sees("Send"));
    game.tap("UIManager.OnCloseItem");
    EXPECT_TRUE(mentions(readOn(game), "うけとれない"));
    EXPECT_EQ(TextControl::talkNumber(scene::marker("Tetra01")), 35);
    EXPECT_TRUE(scene::holds("Parts14"));
}

TEST(Workshop, NeonLightsTheSignOfTheNewestBoatAndOpensItsShop)
{
    // Boats 1 and 2 are finished, so the newest is 2. The talk must put out BoatShop_00 and open
    // the shop of BoatShop_02.
    BegunGame game({.moreFlags = flagsBefore(3)}, {.pictures = "neon"});
    putPlayerAt(game, boatyard);
    speakTo(game, "BoatShop_00");
    EXPECT_FALSE(scene::actor("BoatShop_00").isShown());
    openShop(game, "BoatShop_02");
    closeShop(game);

    game.comeBack();
    // Signs are numbered from 0, one more than there are boats. After the restart just number 2
    // may be lit, and neither an older nor a later one.
    for (int sign = 0; sign <= BoatStage::count; ++sign)
        EXPECT_EQ(scene::actor(BoatStage{sign}.sign()).isShown(), sign == 2) << sign;
}

TEST(FirstBoss, ShowsItselfOnlyOnce)
{
    // The flag is held as a std::string, so that the comparison below is by text and not by
    // pointer. The boss may be seen under the first flag alone.
    for (const std::string flag : {"BossEvent001-1", "BossEvent001-2", "BossEvent001-3", "BossEvent001Complete"}) {
        BegunGame game({.moreFlags = {flag}});
        EXPECT_EQ(scene::prop("BossEvent001-1").isShown(), flag == "BossEvent001-1") << flag;
    }
}

TEST(FirstBoss, BarsTheRoadEastUntilItIsCaught)
{
    BegunGame game({.moreFlags = {"BoatEvent001Complete", "BossEvent001-2"}, .coins = 5000});
    putPlayerAt(game, {12, 42});
    // The player has money in hand, yet the gate must speak of the boss and not offer its
    // purchase.
    EXPECT_TRUE(mentions(sailInto(game, "UnlockArea009-1"), "ヌシ"));
    EXPECT_FALSE(game.sees("UIManager.OnUnlockPopEnter"));
}

// A restart puts the player at home, far from the boss's waters: its mark must not depend on where they stand.
TEST(Bosses, KeepTheirMarkAfterARestart)
{
    // Each row is a stage of a hunt and where its boss swims. The first two share one boss, whose
    // mark has to last through both stages.
    const struct {
        const char *flag, *group, *spawner, *fish;
    } hunts[] = {{"BossEvent001-2", "Boss01", "Boss01a", "Fish800"},
                 {"BossEvent001-3", "Boss01", "Boss01a", "Fish800"},
                 {"MainStoryRyu005", "Boss02", "Boss02a", "Fish801"},
                 {"MainStoryManbou004b", "Boss03", "Boss03a", "Fish802"}};
    for (const auto& hunt : hunts) {
        SCOPED_TRACE(hunt.flag);
        BegunGame game({.moreFlags = {"BoatEvent001Complete", hunt.flag}});
        int bosses = 0, marked = 0;
        for (const Ref<FishSpawner>& spawner : gameMain().GetFishSpawnerList(hunt.group)) {
            for (const FishControl* fish : spawner->normalFish()) {
                if (spawner->name() == hunt.spawner && fish->m_FishParams->m_ID == hunt.fish) {
                    ++bosses;
                    marked += fish->m_EventIcon->isShown();
                }
            }
        }
        // Without this check a search that found no boss would pass, since 0 marked equals 0
        // bosses.
        EXPECT_GT(bosses, 0);
        EXPECT_EQ(marked, bosses);
    }
}

// The crossing changes the boat under the player where the player is; the far block goes with the cheer, and the
// boat is left facing on, up the map.
TEST(Passages, ACrossingTurnsTheBoatOnAndOpensTheFarSideWithTheCheer)
{
    for (BoatStage stage{1}; stage.number <= BoatStage::count; ++stage.number) {
        SCOPED_TRACE(stage.stem());
        Strings flags = flagsBefore(stage.number);
        flags.push_back(stage.launched());
        BegunGame game({.moreFlags = flags});
        // Whether the far block stands at the start is noted for each stage and not assumed. It
        // must be the same while the crossing's words are shown, and may change only once they are
        // read.
        const bool farBlockStands = gameMain().GetUnlockObject(stage.farBlock()).at(0)->isShown();
        putPlayerAt(game, beforePassage[stage.number - 1]);
        const float across = player().node().position().x;
        walkInto(game, *gameMain().GetUnlockObject(stage.nearBlock()).at(0));
        game.waitUntil([&] { return shownTextId() == stage.nearBlock(); }, "the crossing's words");
        if (stage.number == 1)
            EXPECT_FLOAT_EQ(player().node().position().x, across);
        EXPECT_EQ(gameMain().GetUnlockObject(stage.farBlock()).at(0)->isShown(), farBlockStands);
        readOn(game);
        // The first stage is checked only as far as its words. Completion, the shown boat and the
        // opened far side are asked of stages 2 to 4.
        if (stage.number == 1)
            continue;
        ASSERT_TRUE(hasFlag(stage.complete()));
        EXPECT_TRUE(player().m_Chara->m_Boat.at(0)->isShown());
        EXPECT_FALSE(gameMain().GetUnlockObject(stage.farBlock()).at(0)->isShown());
    }
}
