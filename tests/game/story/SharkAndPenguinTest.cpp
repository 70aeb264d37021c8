// What the playthrough does not meet: a save from the middle of a catch, too few herring, and slipping past guards.
#include "data/player/PlayerData.h"
#include "game/events/Verbs.h"
#include "game/story/MainStoryPen.h"
#include "support/BegunGame.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>

namespace {

// Returns while the celebration is still up and the book is open, so a caller can either close the
// game in the middle of the scene or play on to its end.
void landShark(Robot& robot)
{
    putPlayerAt(robot, {-77, 5});
    robot.wait(1);
    catchFish(robot, "Fish803", {.error = 0});
    robot.waitFor("Book/Celebration");
}

} // namespace

TEST(SharkChapter, ASaveFromJustAfterTheCatchBringsTheSharkBackAndPaysOnce)
{
    BegunGame game({.moreFlags = {"MainStoryShark003"}, .level = 150});
    // Read through a function, because the player's data is asked again after the restart.
    const auto income = [] { return playerData().GetBuildingState("Building01")->m_Money; };
    const auto before = income();
    landShark(game);
    const auto raised = income();
    EXPECT_GT(raised, before);

    game.comeBack();
    ASSERT_TRUE(playerData().CheckFishReg("Fish803")) << "closing the game did not save";
    // The catch is in the book, but the chapter still stands at the hunt, so the shark can be
    // landed again. That second landing must leave the income at the raised figure.
    EXPECT_TRUE(hasFlag("MainStoryShark003"));
    landShark(game);
    game.tap("UIManager.OnCloseBookFish");
    readOn(game);
    EXPECT_TRUE(hasFlag("MainStorySharkComplete"));
    EXPECT_EQ(income(), raised);
    EXPECT_TRUE(playerData().GetAquaAllFishList().empty());
}

TEST(PenguinChapter, TheEmperorWaitsUntilHeIsGivenHisHerring)
{
    BegunGame game({.moreFlags = {"MainStoryPen002"}, .fish = {{"Fish245"}, {"Fish245"}}});
    // Three things must hold after each talk: the chapter has not moved on, both herring are still
    // there, and the player has control again.
    const auto isStillHungry = [] {
        return hasFlag("MainStoryPen002") && playerData().GetAquaAllFishList().size() == 2 && hasControl();
    };
    putPlayerAt(game, {0, 82.3f});

    const Strings tooFewCaught = speakTo(game, "Pen01", {"わたす"});
    EXPECT_TRUE(isStillHungry());

    playerData().SetFishState("Fish245", 20); // a third, caught and sold
    // With three on record, refusing must end on the same line as having caught too few.
    EXPECT_EQ(speakTo(game, "Pen01", {"わたさない"}).back(), tooFewCaught.back());
    EXPECT_TRUE(isStillHungry());

    // The record now opens the delivery menu, but only two herring are in hand, so the menu is
    // closed with nothing given.
    speakTo(game, "Pen01", {"わたす"});
    game.tap("UIManager.OnFishDeliveryMenuClose");
    readOn(game);
    EXPECT_TRUE(isStillHungry());
}

TEST(SharkChapter, TheGuardsCannotBeWalkedRound)
{
    BegunGame game({.moreFlags = {"CheckArea20", "CheckShioEvent02"}});
    // A place counts as reached within half a unit of it.
    const auto leadsTo = [](Vec2 from, Vec2 to) {
        return findWay(from, [&](Vec2 feet) { return glm::distance(feet, to) < 0.5f; }).has_value();
    };
    const auto toLookout = [&] { return leadsTo({-69.8f, -24}, {-69.8f, -29}); };
    const auto toMansion = [&] { return leadsTo({9, 93.2f}, {9, 98}); };
    EXPECT_FALSE(toLookout());
    EXPECT_FALSE(toMansion());

    // The same two routes are tried again once the guards are gone, which shows that nothing else
    // barred them. A step is played before the way is searched.
    scene::hide("Kurofuku06a", "Kurofuku06b");
    MainStoryPen::dismissGateGuards();
    game.step();
    EXPECT_TRUE(toLookout());
    EXPECT_TRUE(toMansion());
}
