// The side ways of the first steps. The main way is the playthrough's.
#include "data/player/PlayerData.h"
#include "engine/ui/Label.h"
#include "game/events/EventControl.h"
#include "game/events/GuideMarker.h"
#include "game/events/UIIntro.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "platform/Keyboard.h"
#include "support/BegunGame.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>

// Flags and place are noted before the opening is started from the settings, and compared after
// its event has ended. Three taps go through the slides, then there must be text to read, and one
// more tap leads to the end.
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

TEST(FirstStep, TheFirstKeyReplacesTheSuggestedNameButAChosenNameIsTypedOnto)
{
    using Edit = std::function<void(Keyboard&)>;
    // Builds an edit that keeps its own copy of the text, so it can be stored in the table and run
    // later on whichever field is open.
    const auto typing = [](std::string text) { return [text](Keyboard& field) { field.insert(text); }; };
    const struct {
        const char* what;
        std::vector<Edit> entries; // one opening of the field each
        const char* name;
    } cases[] = {
        {"nothing typed", {[](Keyboard&) {}}, "つり太郎"},
        {"typed", {typing("Aoi")}, "Aoi"},
        {"typed after confirming the suggestion", {[](Keyboard&) {}, typing("Aoi")}, "Aoi"},
        {"typed onto a chosen name", {typing("Aoi"), typing("mi")}, "Aoimi"},
        {"composed",
         {[](Keyboard& field) {
             field.setComposition("あ");
             field.insert("亜");
         }},
         "亜"},
        {"edited",
         {[](Keyboard& field) {
             // Erasing first counts as editing the suggestion, so the next key no longer replaces
             // it: つり太郎 loses its last character and then gains 丸.
             field.erase();
             field.insert("丸");
         }},
         "つり太丸"},
    };
    for (const auto& test : cases) {
        // Each case launches a game of its own, because a name chosen in one case would no longer
        // be a suggestion in the next.
        Robot game;
        game.launch();
        enterGame(game);
        // Each edit is one round of opening, typing and confirming. With "Aoi" and then "mi" the
        // second round finds a chosen name and adds to it, giving "Aoimi". An empty first round
        // leaves the suggestion replaceable, so "Aoi" still takes its place.
        for (const Edit& edit : test.entries) {
            game.tap("UIManager.OnChangeIntroName");
            edit(*Keyboard::active());
            game.tap("Keyboard.confirm");
            game.step(2);
        }
        // The label on the screen is checked before the character is confirmed, and the stored
        // name after it, so the two cannot drift apart.
        EXPECT_EQ(ui().m_Intro->m_NameLabel->text(), test.name) << test.what;
        game.tap("UIManager.OnShowIntroCreateEnter");
        game.tap("UIManager.OnEnterIntroCreate");
        EXPECT_EQ(playerData().GetPlayerName(), test.name) << test.what;
    }
}

TEST(FirstStep, TheGuideLineRunsFromTheGoalToThePlayerAndStaysOutOfHouses)
{
    BegunGame game({.flags = {"IntroEventComplete", "TutorialEvent003", "NormalSpawn", "LimitProfile", "Building01a"}},
                   {.pictures = "guide"});
    const Node& line = *scene::guide().m_Base;
    const Vec2 goal = scene::prop("TutorialEvent004Icon").position();
    EXPECT_FALSE(line.isVisible());
    game.tap("UIManager.OnChangeGuideActive");
    walkTo(game, {-2, 2});
    keepsake(game, "line");
    const float angle = toRadians(line.rotation());
    // Works out the far end of the line from its start, its length and its turn. At 0 degrees the
    // direction is (0, 1), straight up, and at 90 degrees it is (-1, 0), to the left. This end
    // must lie at the player, while the line's own position is the goal.
    const Vec2 tip = line.position() + line.size().y * Vec2(-std::sin(angle), std::cos(angle));
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(line.position(), goal);
    EXPECT_LT(glm::distance(tip, scene::where("Player")), 0.1f);

    enterHouse(game, "MyHouse");
    keepsake(game, "indoors");
    EXPECT_FALSE(line.isVisible());
    // The guide is not tapped again after the house, so the line has to come back by itself on
    // leaving.
    leaveHouse(game);
    EXPECT_TRUE(line.isVisible());
}

TEST(FirstStep, OtherGatesAreRefusedUntilTheMasterFishHasBeenMet)
{
    BegunGame game({.flags = {"IntroEventComplete", "TutorialEvent004", "NormalSpawn", "LimitProfile"}});
    // Walking into the gate must bring up the refusal, and once that is read no offer to unlock
    // may stand open. The walk at the end shows that the player can move again.
    walkInto(game, *gameMain().GetUnlockObject("UnlockArea002").at(0));
    game.step(5);
    EXPECT_EQ(shownTextId(), "TutorialEvent004z");
    readOn(game);
    EXPECT_FALSE(game.sees("UIManager.OnUnlockPopEnter"));
    EXPECT_TRUE(tryWalkTo(game, {0, 2.3f}));
}

TEST(FirstStep, ThePigsButtonTakesTheNameThatHeTellsInHisFirstTalk)
{
    BegunGame game({.flags = {"IntroEventComplete", "TutorialEvent000"}});
    const Label& name = *ui().m_Footer->m_TalkingButtonLabel;
    // The player may begin inside the house, and has to be outside before walking up to the pig.
    if (gameMain().GetInside("MyHouse")->isShown())
        leaveHouse(game);
    walkUpTo(game, "Pig001-1");
    EXPECT_EQ(name.text(), "？？？");
    speakTo(game, "Pig001-1");
    ASSERT_TRUE(hasFlag("CheckPig"));
    // The button has to be on show here, otherwise the label could hold the right name without
    // anyone seeing it.
    ASSERT_TRUE(ui().m_Footer->m_TalkingButton->isShown());
    EXPECT_EQ(name.text(), "ピグ");
}
