// What the playthrough does not meet in the chapters of the oarfish and the sunfish.
#include "data/master/FishData.h"
#include "data/player/PlayerData.h"
#include "engine/render/Camera.h"
#include "game/events/Verbs.h"
#include "game/fishing/FishSpawner.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "support/BegunGame.h"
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

TEST(SouthernBosses, ASaveFromJustAfterTheCatchResumesTheHuntAndPaysOnce)
{
    struct Chapter {
        std::string caught, hunting, step, boss, waters;
    };
    for (const Chapter& chapter :
         {Chapter{"MainStoryRyu005a", "MainStoryRyu005", "MainStoryRyu005a", "Fish801", "Boss02"},
          Chapter{"MainStoryManbou004c", "MainStoryManbou004b", "MainStoryManbou005a", "Fish802", "Boss03"}}) {
        SCOPED_TRACE(chapter.boss);
        BegunGame game({.moreFlags = {chapter.caught}, .fish = {{chapter.boss}, {"Fish001"}, {chapter.boss}}});
        const int income = playerData().GetBuildingState("Building01")->m_Money;
        const int share = (fishData().GetFishParam(chapter.boss)->m_Sell + 9) / 10;

        for (int attempt = 0; attempt < 2; ++attempt) {
            ASSERT_TRUE(hasFlag(chapter.hunting) && !isLocked(chapter.waters));
            scene::fire(chapter.step);
            game.waitFor("Book/Celebration");
            scene::save();
            game.comeBack();
            EXPECT_EQ(playerData().GetBuildingState("Building01")->m_Money, income + share);
            EXPECT_EQ(playerData().GetAllFishItemID(), Strings{"Fish001"});
        }
    }
}
