// The side ways of the first steps. The main way is the playthrough's.
#include "data/player/PlayerData.h"
#include "game/events/EventControl.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"
#include "support/BegunGame.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>

TEST(FirstStep, TheOpeningCanBeWatchedAgainAndChangesNothing)
{
    BegunGame game;
    const Strings flags = playerData().m_EventFlag;
    const Vec2 place = scene::where("Player");
    game.tap("UIManager.OnShowSetting");
    game.tap("UIManager.OnChangeHowto");
    game.tap("Tutorial01");
    for (int slide = 0; slide < 3; ++slide)
        game.tap("TapIcon");
    EXPECT_FALSE(readOn(game).empty());
    game.tap("TapIcon");
    game.waitUntil([] { return !eventControl().m_IsEvent; }, "the end of the opening");

    EXPECT_FALSE(game.sees("Intro"));
    EXPECT_EQ(playerData().m_EventFlag, flags);
    EXPECT_EQ(scene::where("Player"), place);
}

TEST(FirstStep, OtherGatesAreRefusedUntilTheMasterFishHasBeenMet)
{
    BegunGame game({.flags = {"IntroEventComplete", "TutorialEvent004", "NormalSpawn", "LimitProfile"}});
    walkInto(game, *gameMain().GetUnlockObject("UnlockArea002").at(0));
    game.step(5);
    EXPECT_EQ(shownTextId(), "TutorialEvent004z");
    readOn(game);
    EXPECT_FALSE(game.sees("UIManager.OnUnlockPopEnter"));
    EXPECT_TRUE(tryWalkTo(game, {0, 2.3f}));
}
