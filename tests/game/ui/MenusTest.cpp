/*
 * Drives the menus and popups from outside: profile, name entry, settings, help books, sharing,
 * review, certificate, shop, capsules, recovery and the developer tools. A test prepares a save,
 * opens a screen by tapping or by calling its popup, and compares what is shown with the player
 * data behind it. Tests of the title screen start a bare robot instead, with or without a save,
 * because no game has begun there. Many steps also hand the screen to inspect under a name. Popups
 * are mostly closed by the test that opened them, as a later step in the same game needs the
 * buttons beneath.
 */
#include "Screens.h"
#include "data/master/Pro.h"
#include "data/store/MySQL.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/render/Pixels.h"
#include "engine/render/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/economy/ShopControl.h"
#include "game/economy/UIShop.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/fishing/UIResult.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/Stats.h"
#include "game/ui/UIMainTutorialObject.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "game/ui/UIProfile.h"
#include "game/ui/UISetting.h"
#include "game/ui/UITutorial.h"
#include "game/ui/Widgets.h"
#include "platform/Keyboard.h"
#include "shell/MainEngine.h"
#include "shell/SoundManager.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Tanks.h"

#include <gmock/gmock.h>

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Shares the open card, and gives the picture that went out.
Pixels share(Robot& robot)
{
    // The card must already be open. The picture is loaded straight after the sheet closes,
    // because the file has one fixed name, and a caller who wants to compare two cards has to keep
    // the first in memory.
    robot.tap("=シェアする");
    robot.tap("ShareSheet.close");
    return Pixels::load(robot.dataFolder() / "myImage.png");
}

} // namespace

TEST(Profile, ShowsProgressAndTakesACleanName)
{
    BegunGame game({.moreFlags = {"LimitBuilding"}}, screenPictures);
    // Nine points fill the gauge to 0.9, so this level takes ten, and the label reads 1.
    playerData().AddExp(9);
    game.tap("UIManager.OnShowProfile");
    inspect(game, "profile");
    EXPECT_EQ(ui().m_Profile->m_ExpLabel->text(), "1");
    EXPECT_FLOAT_EQ(ui().m_Profile->m_ExpGauge->value(), 0.9f);

    // The rows run in order on one save. Seven letters are cut to six. Spaces and signs are
    // dropped, and a name with nothing left keeps the one before, here "abc". The cut comes before
    // the cleaning: "ab cdefg" becomes "ab cde" and then "abcde", not "abcdef".
    const std::pair<const char*, const char*> names[] = {
        {"あいうえおかき", "あいうえおか"}, {"a b!c", "abc"}, {"   ", "abc"}, {"ab cdefg", "abcde"}};
    for (const auto& [typed, kept] : names) {
        game.tap("UIManager.OnChangeName");
        game.type(typed);
        game.step(2);
        EXPECT_EQ(playerData().GetPlayerName(), kept);
        EXPECT_EQ(ui().m_Profile->m_NameLabel->text(), kept);
    }
    game.tap("UIManager.OnCloseProfile");
    EXPECT_FALSE(game.sees("Frame/Card"));
}

// A name field takes no more than a name may hold (the player's and a tank's), and says how much that is.
TEST(NameFields, TakeNothingPastTheLimitAndSayWhatItIs)
{
    BegunGame game({}, screenPictures);
    // Each entry brings its own way in and out, so that both fields go through exactly the same
    // typing.
    const struct {
        const char* whose;
        std::function<void()> open, close;
    } fields[] = {
        {"player", [&] { game.tap("UIManager.OnShowProfile"), game.tap("UIManager.OnChangeName"); },
         [&] { game.tap("UIManager.OnCloseProfile"); }},
        {"tank", [&] { openTanks(game), game.tap("UIManager.OnAquaChangeName"); }, [&] { leaveTanks(game); }},
    };
    for (const auto& field : fields) {
        field.open();
        // There is an active keyboard only once the field has been opened, so this must come after
        // open().
        Keyboard& keys = *Keyboard::active();
        // Removes the name already in the field, which would otherwise use up part of the limit.
        keys.clear();
        // The three pieces have 3, 4 and 1 letters. The second is cut and not refused, so three of
        // its four letters go in, and the third finds no room.
        for (const char* typed : {"あいう", "えおかき", "く"})
            keys.insert(typed);
        keys.setComposition("け");
        game.step();
        EXPECT_THAT(textAt(game, "Keyboard/Popup/Frame/Field/Text"), StartsWith("あいうえおか<color=#1899D6></color>"))
            << field.whose << ": nothing more shows, not even what is being composed";
        EXPECT_THAT(textAt(game, "Keyboard/Popup/Frame/Limit"), HasSubstr("6文字まで")) << field.whose;
        inspect(game, std::string("name-") + field.whose);
        game.tap("Keyboard.confirm");
        game.step(2);
        field.close();
    }
    // Both names hold the same six letters, so what was confirmed is what the field showed.
    EXPECT_EQ(playerData().GetPlayerName(), "あいうえおか");
    EXPECT_EQ(playerData().m_AquaState.at(0)->m_Name, "あいうえおか");
}

TEST(Profile, FillsATallScreenAndSharesTheSameCardOnIt)
{
    BegunGame game({}, screenPictures);
    // Both cards are brought to 107 by 136, so that they can be compared pixel by pixel whatever
    // size they were shared at.
    const auto sharedCard = [&game] {
        game.tap("UIManager.OnShareZovraCardOpen");
        const Pixels card = share(game);
        game.tap("UIManager.OnSharePopClose");
        return card.resized(107, 136);
    };
    game.tap("UIManager.OnShowProfile");
    // Has to be taken before the screen is resized, as it is the picture that the second card is
    // measured against.
    const Pixels onPhone = sharedCard();

    game.resize(450, 1000);
    game.wait(0.5f);
    inspect(game, "profile-tall");
    // The stage has its origin in the middle, so its top is at half the height and its bottom at
    // the negative of that.
    const float stageTop = Screen::get().stageSize().y / 2;
    const Node& card = game.waitFor("Profile/Frame/Card");
    const Node& close = game.waitFor("UIManager.OnCloseProfile");
    EXPECT_LT(stageTop - card.world().bounds(card.rect()).max.y, 130);
    // Adding stageTop turns the button's lower edge into its height above the bottom of the stage.
    EXPECT_LT(close.world().bounds(close.rect()).min.y + stageTop, 140); // the banner's 100 and a margin

    const Pixels onTallScreen = sharedCard();
    // Sums the differences of red, green and blue. Divided by the number of pixels below, this
    // gives a mean between 0 for equal pictures and 3 for black against white.
    float differs = 0;
    for (int y = 0; y < onPhone.height(); ++y) {
        for (int x = 0; x < onPhone.width(); ++x) {
            const Color a = onPhone.at(x, y), b = onTallScreen.at(x, y);
            differs += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    // Small print differs by its sampling; a card cut at the top and bottom differs by some 0.6.
    EXPECT_LT(differs / float(onPhone.width() * onPhone.height()), 0.25f);
    EXPECT_LT(stageTop - card.world().bounds(card.rect()).max.y, 130) << "the card should follow the screen again";
}

TEST(Profile, LeavesAPictureEmptyForAnIdThatNoTableKnows)
{
    // The ids are put into the save before the game starts, so loading has to cope with them as
    // well as the card.
    BegunGame game({.edit = [](PlayerData& data) {
        data.m_SystemState.m_BodySkin = "Body999";
        data.m_SystemState.m_RodSkin = "Rod99";
        data.m_SystemState.m_BoatSkin = "Boat99";
    }});
    playerData().SetFishState("Fish999", 1);
    game.tap("UIManager.OnShowProfile");
    const UIProfile& card = *ui().m_Profile;
    EXPECT_FALSE(card.m_Chara->sprite());
    // Counts cannot be negative, so a sum of 0 means that both pictures are empty.
    EXPECT_EQ(card.m_Boat->childCount() + card.m_Fish->childCount(), 0);
    popups().RetryPop(true);
    EXPECT_EQ(popups().m_RetryBoat->childCount(), 0);
    EXPECT_FALSE(playerRodIcon()); // the quest reward's
    popups().RetryPop(false);
    game.tap("UIManager.OnCloseProfile");
    hookFish(game); // the battle shows no portrait either, and goes on

    // A known look is put on first, so that the unknown one after it can be seen to change
    // nothing.
    gameManager().ChangeSkin("Body002");
    gameManager().ChangeSkin("Body998");
    EXPECT_EQ(playerData().GetBodySkin(), "Body002");
}

TEST(Settings, KeepVolumesAndMutes)
{
    BegunGame game({}, screenPictures);
    game.tap("UIManager.OnShowSetting");
    // The tap lands in the middle of the slider, which sets the effects to about 0.5, as checked
    // after the return.
    game.tap("Effects/Slider");
    game.tap("UIManager.OnChangeSilentBGM");
    // Two taps mute the effects and bring them back, while the music was tapped once and stays
    // mute. This shows that the two switches do not share a state.
    game.tap("UIManager.OnChangeSilentSE");
    game.tap("UIManager.OnChangeSilentSE");
    inspect(game, "settings");
    EXPECT_EQ(MainEngine::Instance().so->get<int>("seMute"), 0);

    // Values and mutes have to survive coming back to the game, so from here on they are read
    // afresh from the sound manager and the sliders.
    game.comeBack();
    const SoundManager& sound = SoundManager::Instance();
    EXPECT_TRUE(sound.volumeBGM.mute);
    EXPECT_FALSE(sound.volumeSE.mute);
    EXPECT_NEAR(sound.volumeSE.vol, 0.5f, 0.02f);
    // A muted channel locks its slider.
    EXPECT_FALSE(ui().m_Setting->m_BGM->isInteractable());
    EXPECT_EQ(ui().m_Setting->m_SE->value(), sound.volumeSE.vol);
}

TEST(Help, TopicsOpenTheirBooksClosableAtOnce)
{
    BegunGame game({}, screenPictures);
    game.tap("UIManager.OnShowSetting");
    game.tap("UIManager.OnChangeHowto");
    // The building topic stays hidden until the flag LimitBuilding is set.
    EXPECT_FALSE(game.sees("Tutorial06"));
    playerData().AddEventFlag("LimitBuilding");
    // Going to the settings page and back opens the list of topics again, which is when the new
    // flag has to show.
    game.tap("UIManager.OnChangeSetting");
    game.tap("UIManager.OnChangeHowto");
    inspect(game, "howto");
    // A topic's number is not the number of its book: Tutorial02 opens book 15, and Tutorial06
    // opens book 13.
    for (const auto& [topic, book] : {std::pair("Tutorial02", 15), {"Tutorial03", 10}, {"Tutorial06", 13}}) {
        game.tap(topic);
        EXPECT_EQ(ui().m_Tutorial->m_SelectNum, book);
        game.tap("UIManager.OnCloseMainTutorial");
    }
    game.tap("UIManager.OnCloseSetting");
}

TEST(Help, TheFirstTopicPlaysTheOpeningAgain)
{
    BegunGame game;
    // A copy, not a reference, so that flags added or lost during the replay show up in the
    // comparison at the end.
    const Strings flags = playerData().m_EventFlag;
    game.tap("UIManager.OnShowSetting");
    game.tap("UIManager.OnChangeHowto");
    game.tap("Tutorial01");
    game.wait(2);
    EXPECT_FALSE(game.canTap("Tutorial01"));
    // Taps the story on until the settings can be closed again. The limit of 200 taps, half a
    // second apart, ends the loop if the opening never finishes, and the next tap then has nothing
    // to press.
    for (int taps = 0; taps < 200 && !game.canTap("UIManager.OnCloseSetting"); ++taps) {
        game.tapAt({0, -440});
        game.wait(0.5f);
    }
    game.tap("UIManager.OnCloseSetting");
    // Opening the bag shows that the town's controls work again after the replay.
    game.tap("UIManager.OnShowItem");
    EXPECT_EQ(playerData().m_EventFlag, flags);
}

TEST(Help, EveryBookOfALessonMustBeReadToItsEnd)
{
    BegunGame game({}, screenPictures);
    UITutorial& help = *ui().m_Tutorial;
    // The loop below counts to a fixed 17, so a different number of books must stop the test here.
    ASSERT_EQ(help.m_MainTutorials.size(), 17u);
    for (int book = 0; book < 17; ++book) {
        help.ShowMainTutorial(book);
        help.PlayMainTutorial();
        // With two pages or more the first is not the last, which the missing back button and the
        // hidden close button on page one rely on.
        ASSERT_GE(help.m_MaxPage, 2) << book;
        EXPECT_FALSE(help.m_BackButton->isShown());
        for (const Ref<Node>& page : help.m_MainTutorials[book]->m_Page) {
            EXPECT_TRUE(page->isVisible());
            inspect(game, page->name());
            // The close button belongs to the last page alone. There the test leafs back and not
            // on, and the tap after the loop shows that a reader who has reached the end can close
            // the book from an earlier page too.
            const bool last = page == help.m_MainTutorials[book]->m_Page.back();
            EXPECT_EQ(help.m_Close->isShown(), last);
            game.tap(last ? "UIManager.OnBackTutorial" : "UIManager.OnNextTutorial");
        }
        game.tap("UIManager.OnCloseMainTutorial");
    }
}

TEST(Help, BooksDrawThePlayerInTheLookThatIsWorn)
{
    BegunGame game({.edit = [](PlayerData& data) { data.m_SystemState.m_BodySkin = "Body002"; }}, screenPictures);
    UITutorial& help = *ui().m_Tutorial;
    // Finds the player's figures by their node name "You" and returns their sprite names in the
    // order found. The book is closed again, so that the next call opens its own from a clean
    // state.
    const auto posesIn = [&](int book) {
        help.ShowMainTutorial(book);
        std::vector<std::string> drawn;
        for (const Image* image : help.m_MainTutorials[book]->node().findAll<Image>(Node::Search::All)) {
            if (image->node().name() == "You")
                drawn.push_back(image->sprite().name());
        }
        help.CloseMainTutorial();
        return drawn;
    };
    // Counted because the checks in the loop would also pass if no book had a figure at all.
    int figures = 0;
    for (int book = 0; book < int(help.m_MainTutorials.size()); ++book) {
        for (const std::string& sprite : posesIn(book)) {
            EXPECT_THAT(sprite, testing::StartsWith("body/Body002_")) << book;
            ++figures;
        }
    }
    EXPECT_GE(figures, 7);
    // After a change of clothes the lessons of the first catch follow, each figure in its own pose.
    gameManager().ChangeSkin("Body003");
    // Pose 14 opens both books, but the second figure differs, so the change of clothes must swap
    // the look and keep the pose number.
    EXPECT_THAT(posesIn(0), testing::ElementsAre("body/Body003_14", "body/Body003_6")); // the bite, and the fight
    EXPECT_THAT(posesIn(1), testing::ElementsAre("body/Body003_14", "body/Body003_1")); // casting, and at the bridge
}

TEST(Help, HintsLieOnTheirButtonsAndLetTouchesThrough)
{
    BegunGame game({}, screenPictures);
    // All five hints are up before the screen changes size, so they have to follow their buttons
    // to the new places.
    for (int hint = 0; hint < 5; ++hint)
        ui().m_Tutorial->ShowSubTutorial(hint);
    game.resize(450, 1000);
    game.wait(0.5f);
    for (const auto& [hint, button] :
         {std::pair("Bag/Tap", "UIManager.OnShowItem"), {"Book/Tap", "UIManager.OnShowBook"}})
        EXPECT_LT(glm::distance(game.waitFor(hint).position(), Robot::centreOf(game.waitFor(button))), 2) << hint;
    game.wait(0.5f);
    // The hints lie right over these buttons, so a hint that caught touches would make them
    // impossible to tap.
    EXPECT_TRUE(game.canTap("UIManager.OnShowItem"));
    EXPECT_TRUE(game.canTap("UIManager.OnShowBook"));
}

TEST(Sharing, SendsThePictureOfTheCard)
{
    BegunGame game({}, screenPictures);
    game.tap("UIManager.OnShowProfile");
    game.tap("UIManager.OnShareZovraCardOpen");
    inspect(game, "share-card");
    EXPECT_THAT(textAt(game, "Normal/Note/Text"), EndsWith("つり太郎の釣りカード\n#ほしなぎ"));
    EXPECT_EQ(popups().m_SharePopFrameNormalPicture->sprite().size(), Vec2(640, 820));
    const Pixels card = share(game);
    // The width tells which picture went out: about 428 for the card, and about 520 for the
    // general one shared from the settings.
    EXPECT_NEAR(card.width(), 428, 1);
    // Samples one pixel in the lower middle of the card. White or grey has equal red and blue and
    // would fail, so this shows that the scene was really drawn into the picture.
    const Color sky = card.at(card.width() / 2, card.height() * 3 / 4 + 30);
    EXPECT_GT(sky.b, sky.r + 0.1f);
    game.tap("UIManager.OnSharePopClose");
    game.tap("UIManager.OnCloseProfile");

    game.tap("UIManager.OnShowSetting");
    game.tap("UIManager.OnShareMenuOpen");
    inspect(game, "share-menu");
    EXPECT_FALSE(game.sees("Frame/Normal"));
    EXPECT_NEAR(share(game).width(), 520, 1);
    game.tap("UIManager.OnSharePopClose");
    game.tap("UIManager.OnCloseSetting");

    hookFish(game);
    // The result screen opens only after a catch, so a lost fight must end the test here.
    ASSERT_EQ(fight(game), BattleEnd::Caught);
    game.wait(1.5f);
    if (ui().m_Result->m_LevelUp->isShown()) // a catch that brings a level lays its panel over the result
        game.tap("UIResult.CloseLevelUp");
    game.tap("UIManager.OnShareZovraResultOpen");
    inspect(game, "share-catch");
    EXPECT_THAT(textAt(game, "Small/Note/Text"), EndsWith("」を釣り上げた！\n#ほしなぎ"));
    // Opens the popup for a completed book directly, with a fish's name given by hand, since
    // filling the book by play would take far too long.
    popups().SharePop(true, UIPop::SharePopType::ZUKANCOMPLETE, popups().m_SharePopFrameSmallPictureZovraResultFish,
                      "マダイ");
    inspect(game, "share-book");
}

TEST(Sharing, WorksOnTheTitleWithoutASave)
{
    // A bare robot has no save prepared, so the title has no look of the player to draw from.
    Robot robot(screenPictures);
    robot.launch();
    reachTitle(robot);
    robot.tap("TitleScene.OnOpenSharePop");
    inspect(robot, "title-share");
    // Without a save the two popups show different looks: Body041 in the crew here, and Body001
    // for the friend below.
    EXPECT_EQ(robot.waitFor("Crew/Player").get<Image>().sprite().name(), "body/Body041_6");
    EXPECT_FALSE(share(robot).empty());
    robot.tap("TitleScene.OnCloseSharePop");
    robot.tap("TitleScene.OnOpenLinePop");
    inspect(robot, "title-friend");
    EXPECT_EQ(robot.waitFor("You").get<Image>().sprite().name(), "body/Body001_6");
    robot.tap("TitleScene.OnEnterLine");
    robot.tap("TitleScene.OnCloseLinePop");
}

TEST(Sharing, TheTitleDrawsThePlayerInTheSavedLook)
{
    // The edited data is written as a save, and the title is then reached from a fresh launch, so
    // the look has to come from the stored state.
    Robot robot(BegunGame::startingFrom({.edit = [](PlayerData& data) { data.m_SystemState.m_BodySkin = "Body107"; }},
                                        screenPictures));
    robot.launch();
    reachTitle(robot);
    robot.tap("TitleScene.OnOpenLinePop");
    inspect(robot, "title-friend-saved");
    EXPECT_EQ(robot.waitFor("You").get<Image>().sprite().name(), "body/Body107_6");
    robot.tap("TitleScene.OnCloseLinePop");
    // The first popup needs time to close, and opening the second before that could leave the tap
    // without effect.
    robot.waitUntil([&] { return !robot.sees("You"); }, "the friend popup to close");
    robot.tap("TitleScene.OnOpenSharePop");
    // With a save, both popups use the same look in place of their two defaults.
    EXPECT_EQ(robot.waitFor("Crew/Player").get<Image>().sprite().name(), "body/Body107_6");
}

TEST(Sharing, TheTitlesPigIsAsOldAsTheSavedStory)
{
    // The pig is old only in the middle of this story: young before it and at MainStoryRyu001, old
    // at 003 and 005a, and young again once it is complete.
    const std::pair<const char*, const char*> stories[] = {{"", "pig/Normal_0"},
                                                           {"MainStoryRyu001", "pig/Normal_0"}, // the casket still shut
                                                           {"MainStoryRyu003", "pig/Old_0"},
                                                           {"MainStoryRyu005a", "pig/Old_0"},
                                                           {"MainStoryRyuComplete", "pig/Normal_0"}};
    for (const auto& [flag, pig] : stories) {
        SCOPED_TRACE(flag);
        const auto tell = [flag](PlayerData& data) {
            // An empty text stands for a save without any flag of this story, and tests as false
            // by its first character.
            if (*flag)
                data.AddEventFlag(flag);
        };
        // Each story needs its own launch, since the title reads the save that the robot starts
        // from.
        Robot robot(BegunGame::startingFrom({.edit = tell}, screenPictures));
        robot.launch();
        reachTitle(robot);
        robot.tap("TitleScene.OnOpenLinePop");
        EXPECT_EQ(robot.waitFor("View/Pig").get<Image>().sprite().name(), pig);
    }
}

TEST(Review, EveryWayEndsInThanks)
{
    BegunGame game({}, screenPictures);
    const Strings ways[] = {{"OnReview3Show"}, {"OnReview2Show", "OnReview2Close"}, {"OnReview2Show", "OnReview"}};
    // Copied, because the closing step is added to it and the table itself is constant.
    for (Strings way : ways) {
        popups().ReviewPop1(true);
        way.push_back("OnReview3Close");
        for (const std::string& answer : way) {
            inspect(game, "review-" + answer);
            game.tap("UIManager." + answer);
        }
        // The pattern takes in all three review popups, so none of them may stay open behind the
        // thanks.
        EXPECT_FALSE(game.sees("Review*/Frame"));
    }
}

TEST(Certificate, IsDatedAndCanBeShared)
{
    BegunGame game({}, screenPictures);
    // Kept because closing the certificate has to put the current event back as it was.
    const std::string eventBefore = eventControl().m_NowEvent;
    popups().EndingPop(true);
    game.wait(1.5f);
    inspect(game, "certificate");
    EXPECT_EQ(textAt(game, "Paper/Name"), "つり太郎さま");
    // The date is written out here, so the game under test has to run on a set clock for this to
    // hold.
    EXPECT_EQ(textAt(game, "Paper/Date"), "2024年\n4月1日");
    game.tap("UIManager.OnShareEnding");
    inspect(game, "share-certificate");
    game.tap("UIManager.OnSharePopClose");
    // Sharing lies over the certificate, and closing it must not stop the party going on beneath.
    EXPECT_TRUE(popups().m_EndingPartyShower->isPlaying());
    game.tap("UIPop.EndingPop(false)");
    EXPECT_EQ(eventControl().m_NowEvent, eventBefore);
    // Nothing of it goes on behind the town.
    EXPECT_FALSE(popups().m_EndingPop->get<ClipPlayer>().isPlaying());
    EXPECT_FALSE(popups().m_EndingPartyShower->isPlaying());
}

// Wearing the new rod, or not, leaves the question ready to name the next purchase.
TEST(Shop, AnsweringTheEquipQuestionRestoresItsWording)
{
    BegunGame game;
    gameMain().m_Shop->ShopShow("ZovraShop_01");
    game.wait(0.5f);
    UIShop& shop = *ui().m_Shop;
    // Read before anything is bought, as these are the texts that the answer has to bring back.
    const std::string wording = shop.m_ResultTextLabel->text(), question = shop.m_ResultTextLabel2->text();
    game.scrollTo(game.waitFor("Shop/Frame/List/Content/Rod02"));
    game.tap("Content/Rod02/Buy");
    game.tap("UIManager.OnItemLookEnter");
    game.waitFor("UIManager.OnItemEquipEnter", 10);
    // Shows that the question really replaced the text. Without this, the comparison after the
    // answer would prove nothing.
    EXPECT_NE(shop.m_ResultTextLabel->text(), wording);
    game.tap("UIManager.OnItemEquipEnter");
    EXPECT_EQ(shop.m_ResultTextLabel->text(), wording);
    EXPECT_EQ(shop.m_ResultTextLabel2->text(), question);
    EXPECT_EQ(playerData().GetRodSkin(), "Rod02");
    // The item waiting to be worn is cleared with the answer, so that it cannot be put on after a
    // later purchase.
    EXPECT_TRUE(gameMain().m_Shop->m_EquipItem.empty());
}

TEST(CapsulePopups, NeedTenDiamondsAndTellANewSkinFromAnOldOne)
{
    // Ten diamonds are exactly the price of a turn, and Body022 is owned so that a second copy can
    // be tried.
    BegunGame game({.items = {{"Dia", 10}, {"Body022", 1}}}, screenPictures);
    UIPop& pop = popups();
    // The popup learns which machine is meant from the checked target, so a node with the
    // machine's value is made by hand and set there before the popup is shown.
    Node& machine = Node::create("Machine");
    machine.add<EventObject>().m_Value = {"CapsuleSkin03"};
    gameMain().m_CheckTarget = machine;
    pop.ShowCapsulePop01(true);
    inspect(game, "capsule-skins");
    EXPECT_EQ(pop.m_CapsuleIcon01->sprite().name(), "body/Body107_6");
    EXPECT_TRUE(game.canTap("UIManager.OnEnterCapsule"));
    pop.ShowCapsulePop01(false);

    // Leaves nine, one too few, and the button for a turn must be gone.
    gameManager().RemoveItem("Dia", 1);
    pop.ShowCapsulePop02(true);
    inspect(game, "capsule-accessories");
    EXPECT_FALSE(game.sees("UIManager.OnEnterCapsule"));
    pop.ShowCapsulePop02(false);

    const auto pickUp = CapsuleData::CapsuleCategory::PickUp;
    // The two cases are opposites: a new skin shows the frame and no ticket, and a skin already
    // owned shows the ticket in place of the frame.
    for (const auto& [skin, owned] : {std::pair("Body094", false), {"Body022", true}}) {
        pop.ShowCapsuleResult01(gameManager().m_Skin->GetSkinParam(skin), pickUp);
        inspect(game, std::string("capsule-") + skin);
        EXPECT_EQ(pop.m_TicketIcon->isShown(), owned);
        EXPECT_EQ(pop.m_CapsuleResultIconFrame.at(1)->isShown(), !owned);
        EXPECT_TRUE(game.sees("=" + gameManager().m_Skin->GetSkinParam(skin)->m_Name));
    }
    pop.ShowCapsuleResult02(itemData().GetItemParams("Accessory").front(), pickUp);
    inspect(game, "capsule-prize");
    EXPECT_FALSE(game.sees("UIManager.OnEnterCapsule"));
}

TEST(Recovery, NamesTheBackupsDateAndReturnsToTheTitle)
{
    BegunGame game({}, screenPictures);
    // Writes the backup's date straight into the store, since the popup is to quote that text
    // unchanged.
    MainEngine::Instance().so->data["m_SystemState.m_LastDate_bak"] = std::string("2024/03/05 07:00:00");
    ui().OnShowRecoveryPop();
    inspect(game, "recovery");
    EXPECT_THAT(textAt(game, "Backup/Label"), testing::HasSubstr("2024/03/05 07:00:00"));
    game.tap("UIManager.OnStartRecovery");
    // Reaching the start button shows that recovery ends on the title and not back in the town.
    game.waitFor("TitleScene.OnStartButton");
}

TEST(DeveloperMenu, IsHiddenFromPlayers)
{
    BegunGame game;
    EXPECT_FALSE(game.sees("Developer"));
}

TEST(DeveloperMenu, GivesThingsAndShowsThePlayLog)
{
    BegunGame game({}, {.pictures = "screens", .development = true});
    game.tap("=DEV");
    // The skin button comes twice, so the look checked below is the one after the second step.
    for (const char* aid : {"DebugCoin", "DebugDia", "DebugLevel", "DebugSkin", "DebugSkin"})
        game.tap(std::string("UIManager.") + aid);
    EXPECT_EQ(playerData().GetMoney(), 2000);
    EXPECT_EQ(playerData().CheckItemState("Dia"), 10);
    EXPECT_EQ(playerData().GetLv(), 2);
    EXPECT_EQ(playerData().GetBodySkin(), "Body027");
    game.tap("=メモリ");
    inspect(game, "developer");

    // Two rounds are needed: the first leaves the close button out of use, and only the second
    // shows that opening the log makes it work again.
    for (const char* entry : {"First", "Second"}) {
        Pro::Instance().addLog(entry, "7");
        game.tap("UIPop.LogPop(true)");
        inspect(game, "play-log");
        EXPECT_TRUE(game.sees(std::string("=") + entry));
        // Its close button goes through the pointer manager, which takes it out of use until the log opens again.
        Node& close = game.waitFor("PlayLog/Frame/Close");
        EXPECT_TRUE(close.get<Control>().isInteractable());
        game.tap(close);
        game.step();
        EXPECT_FALSE(game.sees("PlayLog"));
        // The same node is read after the log has gone, which tells a button that is out of use
        // from one that is merely hidden.
        EXPECT_FALSE(close.get<Control>().isInteractable());
    }
    game.tap("UIManager.OnShowClearTutorial");
    inspect(game, "clear");
    game.tap("UIManager.OnCloseClearTutorial");
}

TEST(Stats, SamplesTheRateNowAndThenAndNeverBelowZero)
{
    Stats stats;
    // Growth from 10 to 12 million gives the rate of 2.0, not divided by the 0.4 of time. The 30
    // million come only 0.1 later, so they raise the peak but not the rate, which would otherwise
    // read 18. The fall to 5 million at 0.8 leaves the rate at 2.0 and does not turn it negative.
    stats.sample(10'000'000, 0, 0.02f);
    stats.sample(12'000'000, 0.4f, 0.02f);
    stats.sample(30'000'000, 0.5f, 0.02f);
    stats.sample(5'000'000, 0.8f, 0.02f);
    EXPECT_THAT(stats.report(), testing::HasSubstr("Allocation rate\t\t\t\t2.0mb"));
    EXPECT_THAT(stats.report(), testing::HasSubstr("Peak allocated\t\t\t\t30mb (last\tcollect 12 mb)"));
}
