// Conversations and the commands of their lines, played with the real buttons.
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/stage/CharaControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "support/BegunGame.h"
#include "support/verbs/Read.h"
#include "support/verbs/Walk.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;

namespace {

// Opens the window on lines that no table has.
void open(Robot& robot, TextData::Lines lines)
{
    // Every call puts another group named Test in front of the earlier ones, so a search from the
    // front meets the newest lines first.
    auto& groups = TextData::m_Instance->m_TextGroup;
    groups.insert(groups.begin(), Shared<TextData::TextGroup>::make({"Test", std::move(lines)}));
    gameMain().ShowText("Test");
    robot.step();
}

} // namespace

TEST(LineCommands, TheFirstFormThatMatchesWins)
{
    using enum TextControl::Command;
    // Forms that begin alike have to be kept apart. NextEventAndComment is a command of its own,
    // while NextEvent2 is no longer form of NextEvent but an event, which keeps its whole text as
    // the argument. PositionBottom is shorthand for a fixed window height.
    const std::tuple<const char*, TextControl::Command, const char*> cases[]{
        {"", None, ""},
        {"SE:kira", Sound, "kira"},
        {"PlayBGM", PlayMusic, ""},
        {"PlayBGM:bgm_event01", PlayMusic, "bgm_event01"},
        {"Direction", FacePlayer, ""},
        {"Direction:Left", Face, "Left"},
        {"PositionBottom", WindowHeight, "-280"},
        {"Position:12.5", WindowHeight, "12.5"},
        {"NextEventAndComment", NextTalkAndComment, ""},
        {"ShioCheckEvent2", MarkUsed, ""},
        {"CheckShio", Flag, "CheckShio"},
        {"NextEvent2", Event, "NextEvent2"},
    };
    for (const auto& [text, command, argument] : cases) {
        EXPECT_EQ(TextControl::parseCommand(text).command, command) << text;
        EXPECT_EQ(TextControl::parseCommand(text).argument, argument) << text;
    }
}

TEST(Conversation, ANameIsHiddenUntilTheLineAfterItsFlag)
{
    BegunGame game;
    // The flag is set by line "a" itself, yet its name stays hidden until "b". A line without a
    // name runs its command and shows no text. End runs its command too and then stops, so the
    // line after it is never reached.
    open(game,
         {{"シオ", "a", "CheckShio"},
          {"シオ", "b", ""},
          {"", "never", "Wait:1"},
          {"建築士2", "c", ""},
          {"End", "never", "ItemGet:Dia"},
          {"シオ", "never", ""}});
    EXPECT_TRUE(game.sees("=？？？"));
    readLine(game);
    EXPECT_TRUE(game.sees("=シオ"));
    EXPECT_EQ(readOn(game), (Strings{"b", "c"}));
    // The item proves that the command on the End line was carried out.
    EXPECT_EQ(playerData().CheckItemState("Dia"), 1);
}

TEST(Conversation, ThePlayersNameIsNeverReadAsAPlaceholder)
{
    BegunGame game;
    for (const char* name : {"@Item", "@Coin", "@Pig", "@Egg"}) {
        // Each name looks like the start of a placeholder. If the name were put in before the
        // other placeholders were replaced, it would be replaced as well.
        playerData().SetPlayerName(name);
        const size_t items = playerData().m_ItemState.size();
        open(game, {{"System", "@Player @Coin02", ""}});
        EXPECT_THAT(readOn(game),
                    Contains(fmt::format("<color=#0874B7>{}</color> <color=#0874B7>コイン</color>", name)));
        // An unchanged size shows that the name was not taken for an item and entered in the bag.
        EXPECT_EQ(playerData().m_ItemState.size(), items);
    }
}

TEST(Conversation, ATalkNumberThatNamesNoTalkCountsAsOne)
{
    BegunGame game;
    putPlayerAt(game, scene::where("Mob118") + Vec2(0, -1.1f));
    // The saved number is in turn no number, zero, negative, past the last talk, too large for an
    // int, and empty. Each must lead to the first talk.
    for (const char* saved : {"x", "0", "-3", "3", "99999999999", ""}) {
        scene::marker("Mob118").m_Value[0] = saved;
        EXPECT_THAT(speakTo(game, "Mob118"), Contains(HasSubstr("こたえは"))) << saved;
    }
}

TEST(Conversation, CommandsForASpeakerDoNothingWithoutOne)
{
    BegunGame game;
    TextData::Lines lines;
    // Each command is also the text of its line, so every line has something to show. Reading as
    // many lines as were put in proves that no command broke off the conversation.
    for (const std::string& command :
         text::words("NextEvent NextEventAndComment Direction Direction:Up CheckEvent Jump01 "
                     "Party Neon CommentOff ShowListPop ShowItemListPop CompleteQuest"))
        lines.push_back({"@Chara", command, command});
    open(game, lines);
    EXPECT_EQ(readOn(game).size(), lines.size());
}

TEST(EventHub, OnlyAnIdThatAScriptClaimsBecomesThePresentEvent)
{
    BegunGame game;
    // The first id belongs to a script and becomes the present event. The other two, a command and
    // an id that no script claims, must leave it as it is.
    scene::fire("TutorialEvent004y");
    scene::fire("Jump01");
    scene::fire("TutorialEvent000");
    EXPECT_EQ(eventControl().m_NowEvent, "TutorialEvent004y");
}

TEST(SceneCommands, AWalkTurnsTheCornerThatItsSideAsksFor)
{
    struct Case {
        const char* side;
        Vec2 from, corner;
    };
    BegunGame game;
    const Vec2 target{5, 2};
    // Left and Right choose the smaller or larger x for the corner, Top and Bottom the larger or
    // smaller y. From {3, 0} to {5, 2}, Left keeps x at 3 and turns at {3, 2}, while Bottom keeps
    // y at 0 and turns at {5, 0}.
    for (const auto& [side, from, corner] :
         {Case{"Left", {3, 0}, {3, 2}}, Case{"Left", {7, 0}, {5, 0}}, Case{"Right", {7, 0}, {7, 2}},
          Case{"Top", {3, 4}, {5, 4}}, Case{"Top", {3, 0}, {3, 2}}, Case{"Bottom", {3, 0}, {5, 0}}}) {
        scene::place("Mob118", from);
        const RoutineHandle walk = eventControl().start(scene::walk("Mob118", target, 2, side));
        // Both legs of every walk are two units long, so after one second, half of the walk, the
        // character must be at the corner.
        game.wait(1);
        EXPECT_LT(glm::distance(scene::where("Mob118"), corner), 0.1f) << side;
        // The walk has to end before the next case places the same character somewhere else.
        game.waitUntil([&] { return !walk.isRunning(); }, "the walk");
        EXPECT_EQ(scene::where("Mob118"), target);
    }
}

// Past the end of the talk list too: the number counts on from the one that is saved.
TEST(LineCommands, NextEventCountsOnFromTheSavedNumber)
{
    BegunGame game;
    for (const auto& [saved, next] : {std::pair{"1", "2"}, {"", "2"}, {"7", "8"}}) {
        scene::marker("Mob118").m_Value.at(0) = saved;
        // The command needs a speaker to act on; without one it would do nothing and the number
        // would stay as saved.
        scene::speaker("Mob118");
        open(game, {{"@Chara", "…", "NextEvent"}});
        // The number has already moved on while the line is still showing, before anything is
        // tapped.
        EXPECT_EQ(scene::marker("Mob118").m_Value.at(0), next) << saved;
        // Reads to the end so that the next round starts with the window closed.
        readOn(game);
    }
}

TEST(DialogueWindow, TheTapSwitchTakesItsImagesAlongAndAResetRewindsTheWindow)
{
    BegunGame game;
    UIText& window = scene::window();
    open(game, {{"@Chara", "…", ""}, {"@Chara", "…", ""}});
    // Off comes first, so that switching on is a real change and the window is left usable.
    for (const bool on : {false, true}) {
        window.ChangeTap(on);
        EXPECT_EQ(window.m_Tap->isShown(), on);
        for (const Ref<Image>& image : window.m_TapIcons)
            EXPECT_EQ(image->isEnabled(), on);
    }
    ClipPlayer& opening = window.node().get<ClipPlayer>();
    game.wait(0.1f);
    // The opening clip must have advanced, or the zero after the reset would prove nothing.
    ASSERT_GT(opening.time(GameConstant::UIANIME_TEXT_SHOW), 0);
    window.ResetText();
    EXPECT_EQ(opening.time(GameConstant::UIANIME_TEXT_SHOW), 0);
    EXPECT_TRUE(window.m_TalkID.empty());
}

// A question has no answer to pick first: "わたさない" beside "わたす" must not look like the main button.
TEST(DialogueWindow, BothAnswersOfAQuestionLookAlike)
{
    BegunGame game;
    UIText& window = scene::window();
    window.ShowSelect("わたさない", "わたす");
    const Image &first = window.m_Select01->node().get<Image>(), &second = window.m_Select02->node().get<Image>();
    EXPECT_EQ(first.sprite(), second.sprite());
    EXPECT_EQ(first.color(), second.color());
}

// Beside someone, on one of the four sides, the two face each other; a side without an anchor turns nobody.
TEST(SceneCommands, AWarpToAnUnknownSideMovesThePlayerAndTurnsNobody)
{
    BegunGame game;
    // Both start out facing sideways, so a turn to Up or Down cannot be mistaken for the way they
    // already stood.
    scene::face("Mob118", scene::Left);
    scene::face("Player", scene::Right);
    eventControl().CharaWarp(scene::marker("Mob118"), "Side");
    EXPECT_LT(glm::distance(player().m_Chara->node().position(), scene::actor("Mob118").position()), 0.01f);
    EXPECT_EQ(scene::chara("Mob118").m_Direction, scene::Left);
    EXPECT_EQ(player().m_Chara->m_Direction, scene::Right);

    // With a known side they turn: the other looks up and the player down at them.
    eventControl().CharaWarp(scene::marker("Mob118"), "Top");
    EXPECT_EQ(scene::chara("Mob118").m_Direction, scene::Up);
    EXPECT_EQ(player().m_Chara->m_Direction, scene::Down);
}

// A picture of the first kind also means that the speaker has told all there is; one of the second kind does not.
TEST(LineCommands, OnlyTheFirstKindOfPictureUsesUpTheSpeaker)
{
    for (const bool usesUp : {false, true}) {
        // Each kind of picture gets a game of its own, so the first cannot leave its image showing
        // for the second.
        BegunGame game;
        EventObject& speaker = scene::marker("Mob118");
        // The mark is cleared first, so that if it is set afterwards, the command must have set
        // it.
        speaker.m_CheckEvent = false;
        // The conversation has to know its speaker before the command runs, as no talk was opened
        // here that would have set one.
        scene::conversation().m_TextEvent = &speaker;
        eventControl().CheckCommonEvent(usesUp ? "ShowImage:Pen01" : "ShowImage2:Pen01");
        EXPECT_TRUE(scene::window().m_ObjectImage->isShown()) << usesUp;
        EXPECT_EQ(speaker.m_CheckEvent, usesUp);
    }
}
