// What the playthrough does not meet in the chapters of the oarfish and the sunfish.
#include "data/master/FishData.h"
#include "data/player/PlayerData.h"
#include "engine/render/Camera.h"
#include "game/events/EventControl.h"
#include "game/events/Verbs.h"
#include "game/fishing/FishSpawner.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "support/BegunGame.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>

using scene::actor;
using scene::prop;

namespace {

bool isLocked(std::string_view group)
{
    return gameMain().GetFishSpawnerList(group).at(0)->m_SpawnLock;
}

// As the closing result does, through the book and on to the chapter's end.
void playFromCatch(Robot& robot, const std::string& step)
{
    scene::fire(step);
    robot.waitFor("Book/Celebration");
    robot.tap("UIManager.OnCloseBookFish");
    readOn(robot);
}

} // namespace

TEST(RyuChapter, TheGatekeeperBarsTheRoadUntilTheAquariumStands)
{
    BegunGame game;
    putPlayerAt(game, {38, 39});
    EXPECT_FALSE(findWay({38, 39}, [](Vec2 feet) { return feet.x > 44 && feet.x < 48 && feet.y > 37; }));
    const size_t firstTime = speakTo(game, "OldMan01a").size();
    EXPECT_TRUE(hasFlag("MainStoryRyu000"));
    EXPECT_LT(speakTo(game, "OldMan01a").size(), firstTime);

    playerData().AddEventFlag("TutorialBuildingEventComplete");
    speakTo(game, "OldMan01a");
    EXPECT_TRUE(hasFlag("MainStoryRyu001") && !hasFlag("MainStoryRyu000"));
}

TEST(RyuChapter, TheControlsComeBackOnlyWithTheCamera)
{
    BegunGame game({.moreFlags = {"MainStoryRyu001"}});
    const Node& camera = player().m_CharaCamera->node();
    const Vec2 centred = camera.localPosition();
    putPlayerAt(game, {45, 39});
    walkInto(game, prop("MainStoryRyu001-1"));
    choose(game, "おじいちゃん？");
    while (!hasFlag("MainStoryRyu002"))
        readLine(game);
    waitForControl(game);
    steer(game, {1, 0}, 1);
    EXPECT_LT(glm::distance(camera.localPosition(), centred), 0.01f);
    EXPECT_TRUE(actor("Mob020a").isShown() && !actor("Mob020").isShown() && actor("Mob025").isShown());
}

TEST(RyuChapter, TheBeachHasItsFishAgainAfterARestartOnTheWayThere)
{
    BegunGame game({.moreFlags = {"MainStoryRyu003"}});
    ASSERT_TRUE(isLocked("Area11"));
    scene::advanceFlag("MainStoryRyu003", "MainStoryRyu005");
    playFromCatch(game, "MainStoryRyu005a");
    EXPECT_TRUE(hasFlag("MainStoryRyuComplete"));
    EXPECT_FALSE(isLocked("Area11"));
}

// Nothing saves between a catch and the end of its scenes, and the set-up has nothing for that stage: a save that
// holds it anyway is left as it is, and no second landing of the same boss can follow.
TEST(SouthernBosses, AStageBetweenTheCatchAndItsScenesIsNotTurnedBackIntoTheHunt)
{
    struct Chapter {
        std::string caught, waters;
    };
    for (const Chapter& chapter : {Chapter{"MainStoryRyu005a", "Boss02"}, Chapter{"MainStoryManbou004c", "Boss03"}}) {
        SCOPED_TRACE(chapter.caught);
        BegunGame game({.moreFlags = {chapter.caught}});
        EXPECT_TRUE(hasFlag(chapter.caught));
        EXPECT_TRUE(isLocked(chapter.waters));
    }
}

// Also one that the book already knows, as the start-up registers the boss of a finished chapter.
TEST(SouthernBosses, EachLandingRegistersTheBossAndRaisesTheIncome)
{
    struct Chapter {
        std::string hunting, step, boss;
        bool known;
    };
    for (const Chapter& chapter : {Chapter{"MainStoryRyu005", "MainStoryRyu005a", "Fish801", false},
                                   Chapter{"MainStoryManbou004b", "MainStoryManbou005a", "Fish802", true}}) {
        SCOPED_TRACE(chapter.boss);
        const auto registerBoss = [&](PlayerData& data) {
            if (chapter.known)
                data.SetFishReg(chapter.boss);
        };
        BegunGame game({.moreFlags = {chapter.hunting},
                        .fish = {{chapter.boss}, {"Fish001"}, {chapter.boss}},
                        .edit = registerBoss});
        ASSERT_EQ(playerData().CheckFishReg(chapter.boss), chapter.known);
        const int income = playerData().GetBuildingState("Building01")->m_Money;
        scene::fire(chapter.step);
        game.waitFor("Book/Celebration");
        EXPECT_EQ(playerData().GetBuildingState("Building01")->m_Money,
                  income + (fishData().GetFishParam(chapter.boss)->m_Sell + 9) / 10);
        EXPECT_TRUE(playerData().CheckFishReg(chapter.boss));
        EXPECT_EQ(playerData().GetAllFishItemID(), Strings{"Fish001"});
    }
}

// The harbour's uncle stands in for the one in the south from the moment he asks for a boxfish until he has it.
TEST(FuguErrand, TheHarbourUncleStandsInUntilTheBoxfishComes)
{
    BegunGame game({.moreFlags = {"UnlockArea015", "CheckArea17"}, .fish = {{"Fish008"}}, .edit = [](PlayerData& data) {
                        data.SetFishState("Fish008", 20);
                    }});
    ASSERT_FALSE(actor("Fugu01a").isShown());
    putPlayerAt(game, scene::where("Fugu02") + Vec2(0, -1.1f));
    scene::fire("MainStoryManbou007#");
    readOn(game);
    ASSERT_TRUE(hasFlag("FuguOjiEvent001"));
    EXPECT_TRUE(actor("Fugu01a").isShown());

    scene::speaker("Fugu02"); // as a talk to him does
    eventControl().start(scene::talk("Fugu02", 4));
    choose(game, "わたす");
    handOverFish(game);
    readOn(game);
    EXPECT_TRUE(hasFlag("FuguOjiEvent002"));
    EXPECT_FALSE(actor("Fugu01a").isShown());
    EXPECT_FALSE(eventControl().m_IsEvent);
}

// The boy runs off sulking, but his drawing stays on the wall until the game is next started.
TEST(ManbouChapter, TheDrawingIsSwappedOnlyByTheNextStart)
{
    BegunGame game({.moreFlags = {"MainStoryManbou001"}});
    scene::eventOn();
    scene::fire("MainStoryManbou002d");
    game.waitUntil([] { return hasFlag("MainStoryManbou002"); }, "the boy's flight");
    EXPECT_TRUE(actor("Gaki01b").isShown());
    EXPECT_TRUE(prop("Draw01").isShown() && !prop("Draw01a").isShown());

    game.comeBack();
    EXPECT_TRUE(actor("Gaki01b").isShown());
    EXPECT_TRUE(!prop("Draw01").isShown() && prop("Draw01a").isShown());
}
