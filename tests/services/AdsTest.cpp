/*
 * Drives the advertising code through its screens, with the ad network's behaviour chosen by a
 * Supply value. The Ads fixture launches the shell with a robot, opens the Lounge and collects the
 * reports of rewarded videos; the tests compare what was shown, reported, logged or handed to
 * LinkOpener with what was asked for. Waits and absences pass on the robot's clock, and many of
 * their lengths lie just short of a limit or just past it. Settings have to be in place before the
 * step that reads them, so the order of calls within a test matters.
 */
#include "base/Log.h"
#include "data/master/Pro.h"
#include "engine/assets/Markup.h"
#include "engine/audio/Audio.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "platform/Keyboard.h"
#include "platform/LinkOpener.h"
#include "platform/ads/AdNetwork.h"
#include "platform/web/WebView.h"
#include "services/SysUtil.h"
#include "services/ads/AdManager.h"
#include "services/promotion/LinePop.h"
#include "shell/MainEngine.h"
#include "shell/SoundManager.h"
#include "support/BegunGame.h"
#include "support/ShellTest.h"

#include <chrono>
#include <thread>

using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;
using Supply = AdNetwork::Supply;

namespace {

struct Ads : ShellTest {
    // Filled by the subscription in openLounge, in the order the reports come.
    std::vector<std::pair<RewardedAdResult, VideoAdErrorDetail>> reports;

    static AdManager& ads() { return AdManager::Instance(); }

    // Starts a game and stops in the Lounge with the chosen supply in place before the title is
    // reached. Tests that loop over cases call it again after dropping the old robot.
    void openLounge(Supply supply = Supply::Serving)
    {
        launch();
        AdNetwork::Instance().supply = supply;
        reachTitle(*robot);
        goTo("Lounge");
        // The fixture outlives each robot, so the reports of an earlier case would otherwise be
        // counted with this one's.
        reports.clear();
        ads().OnRewardedAdClosed.subscribe(ads(), [this](RewardedAdResult result, VideoAdErrorDetail detail) {
            reports.emplace_back(result, detail);
        });
    }
};

TEST_F(Ads, EveryRewardedRequestEndsInExactlyOneReport)
{
    using enum RewardedAdResult;
    using Detail = VideoAdErrorDetail;
    // A null tap leaves the video or the waiting cover to itself. NoFill and Hanging both end in
    // Timeout; they differ in the detail, because a hanging network has given no error to pass on.
    const struct {
        Supply supply;
        const char* tap;
        RewardedAdResult result;
        Detail detail;
    } cases[] = {
        {Supply::Serving, nullptr, Finished, Detail::None},
        {Supply::Serving, "VideoSpot.skip", Canceled, Detail::None},
        {Supply::FailingToShow, nullptr, Failed, Detail::Network},
        {Supply::NoFill, nullptr, Timeout, Detail::NoFill},
        {Supply::Hanging, nullptr, Timeout, Detail::None},
        {Supply::Hanging, "VideoLoading.OnCloseButton", Canceled, Detail::None},
    };
    for (const auto& [supply, tap, result, detail] : cases) {
        robot.reset();
        openLounge(supply);
        ads().PlayRewardedAd("GetDia");
        // Asked for while the first request is still running. It must be turned away without a
        // report, so the one expected pair also proves the refusal.
        ads().PlayRewardedAd("Refused");
        if (tap)
            robot->tap(tap);
        // Long enough for the video to end or for the wait for a load to run out, and for a second
        // report, if there were one, to arrive.
        robot->wait(40);
        EXPECT_THAT(reports, ElementsAre(Pair(result, detail)));
    }
}

// Support reads these lines to learn where a video went wrong, so they name every step in its order.
TEST_F(Ads, TheLogFollowsARewardedVideoStepByStep)
{
    // Each entry is only the start of a line. It can therefore stop before a part that changes,
    // such as what follows "town-" in the response id.
    const struct {
        Supply supply;
        std::vector<std::string_view> lines;
    } cases[] = {
        {Supply::Serving,
         {"[AdMob]: PlayRewardedAdCoroutine()", "[AdManager]: WillPlayVideo() @ RewardedAd",
          "[AdMob]: HandleRewardedAdOpening() @ リワード動画が表示された。Adapter: TownNoticeAdapter, AdResponseId: "
          "town-",
          "[AdMob]: HandleOnRewardedAdDidRecordImpression() @ リワード動画のインプレッションが記録された。",
          "[AdMob]: HandleUserEarnedReward() @ リワード報酬が付与されました。Type: coin, Amount: 1",
          "[AdMob]: HandleRewardedAdClosed() @ リワード動画が閉じられた。isGiveReward: True",
          "[AdMob]: HandleRewardedAdLoaded() リワード動画ロード完了。Adapter: TownNoticeAdapter, AdResponseId: town-",
          "[AdMob]: ClosedRewardedAd() @ VideoResult: Hidden, isGiveReward: True",
          "[AdManager]: DidPlayRewardedAd() @ result: Finished, errorDetail: None",
          "[AdManager]: DidPlayVideo() @ RewardedAd"}},
        {Supply::NoFill,
         {"[AdMob]: PlayRewardedAdCoroutine()", "[AdManager]: ShowVideoLoading()",
          "[AdMob]: HandleRewardedAdFailedToLoad() @ リワード動画ロード失敗。Code: 3, Message: No fill.",
          "[AdManager]: RewardedAdLoadWaitingTimeoutCheck() @ Timeout.", "[AdManager]: CloseVideoLoading()",
          "[AdManager]: DidPlayRewardedAd() @ result: Timeout, errorDetail: NoFill",
          "[AdManager]: DidPlayVideo() @ RewardedAd"}},
    };
    for (const auto& [supply, expected] : cases) {
        robot.reset();
        openLounge(supply);
        Strings lines;
        const LogSink before = setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        ads().PlayRewardedAd("GetDia");
        robot->wait(40);
        // The sink writes to a local list by reference, so the former one must be back before this
        // round ends.
        setLogSink(before);
        auto next = lines.begin();
        for (const std::string_view line : expected) {
            // Searches on from the last match: other lines may stand in between, but an expected
            // line that came too early is not found.
            next = std::find_if(next, lines.end(), [&](const std::string& seen) { return seen.starts_with(line); });
            ASSERT_NE(next, lines.end()) << "no line, or not in its order: " << line;
        }
    }
}

TEST_F(Ads, AVideoPausesTheAppAndHidesTheBanner)
{
    openLounge();
    ads().ShowFooter();
    ads().PlayRewardedAd("GetDia");
    // Gives the video time to open before the frame is noted.
    robot->wait(0.5f);
    const int64_t frame = Time::frame();
    robot->wait(3.5f);
    robot->shot("video");
    // The robot has waited 3.5 seconds, yet the game has not moved by one frame, which is what a
    // paused app looks like.
    EXPECT_EQ(Time::frame(), frame);
    EXPECT_FALSE(robot->sees("Banner/Frame"));
    watchVideo(*robot);
    robot->shot("banner");
    EXPECT_TRUE(robot->sees("Banner/Frame"));
    // The whole list must match, so the video may cause one pause and one return and no more.
    EXPECT_THAT(ProbeScene::notices, ElementsAre("start", "deactive", "active"));
}

TEST_F(Ads, TheWaitingCoverAndTheWallComeBackAfterTheirSceneHasGone)
{
    openLounge(Supply::Hanging);
    // The second round asks for the wall and the cover again after a scene change has taken the
    // first ones away.
    for (int visit = 0; visit < 2; ++visit) {
        ads()._start_jishaWall();
        robot->waitFor("JishaWall/Page/Page");
        robot->shot("wall");
        robot->tap("JishaWall.OnCloseButton");
        // The count below is for this round's request alone.
        reports.clear();
        ads().PlayRewardedAd("GetDia");
        robot->waitFor("VideoLoading");
        robot->shot("video-loading");
        goTo("Lounge");
        // Leaving the scene during the wait must still end the request, and with a single report.
        EXPECT_EQ(reports.size(), 1u);
    }
    ads()._start_jishaWall();
    robot->waitFor("JishaWall/Page/Page");
    ads()._stop_jishaWall();
    ads()._stop_jishaWall(); // when closed already, nothing
    EXPECT_FALSE(ads()._is_disp_jishaWall());
    EXPECT_FALSE(robot->sees("JishaWall/Page/Page"));
}

TEST_F(Ads, TheQuizComesAfterAnIdleMinuteAndOnResumeButNotRightAfterAVideo)
{
    openLounge();
    ads().setHouchiDisp(true, 60);
    ads().setChudanFukkiOn(true);
    robot->wait(50);
    // The tap starts the idle time anew: 109 seconds have passed at the check below, but only 59
    // since the tap, one short of the limit.
    robot->tapAt({0, 0});
    robot->wait(59);
    EXPECT_FALSE(ads().isQuizShown());
    // The quiz was not up a moment ago, so this tap has to wait for it to come as the minute
    // fills.
    robot->tap("InterAdMC.OnAnswerButton(2)");
    robot->wait(1.1f);
    robot->shot("quiz");
    EXPECT_TRUE(robot->sees("Card/After") && robot->sees("Rectangle/Frame"));
    clearAds(*robot);

    ads().PlayInterstitial("ItemGet");
    robot->wait(0.5f);
    robot->shot("pre-inter");
    watchVideo(*robot);
    // Both absences last a minute. The first follows a video and brings no quiz; the second brings
    // one.
    for (const bool expected : {false, true}) {
        robot->stayAway(TimeSpan::fromMinutes(1));
        EXPECT_EQ(ads().isQuizShown(), expected);
    }
}

// The quiz pauses what plays in its second frame and resumes it as it closes; what it paused stays on the pause list,
// and a later trip to the background still brings the music back.
TEST_F(Ads, TheQuizSilencesTheMusicWhileItIsUp)
{
    openLounge();
    SoundManager& sound = SoundManager::Instance();
    sound.loadBGM("bgmresources_bgm_area01");
    sound.playBGM("bgm_area01");
    // Both must be ready first: silence proves nothing if the music had not begun, and the quiz
    // needs its rectangle.
    robot->waitUntil([] { return ads().isAvailableInterAdWebView() && Audio::get().isPlaying("bgm_area01"); },
                     "the rectangle and the music");
    ads().callInterAdMC(InterAdType::Any);
    // The pause comes in the quiz's second frame, so one step would be too early to look.
    robot->step(3);
    EXPECT_FALSE(Audio::get().isPlaying("bgm_area01"));
    robot->tap("InterAdMC/Close");
    robot->step();
    EXPECT_TRUE(Audio::get().isPlaying("bgm_area01"));
    // The music is still on the pause list here, so this trip to the background checks that it is
    // not left silent.
    robot->stayAway(TimeSpan::fromMinutes(1));
    robot->step(2);
    EXPECT_TRUE(Audio::get().isPlaying("bgm_area01"));
}

// Uses a game already begun instead of the Ads fixture, to see the quiz over the game's own
// screens.
TEST(AdsInTheGame, TheRectangleLiesInFrontOfTheQuiz)
{
    BegunGame game({}, {.pictures = "shell"});
    AdManager::Instance().callInterAdMC(InterAdType::Any);
    const Node& ad = game.waitFor("Rectangle/Frame");
    game.shot("quiz-in-game");
    // The first hit is the frontmost node at the ad's centre. It may be a child of the rectangle,
    // hence isInside rather than a comparison.
    EXPECT_TRUE(Input::hitTest(Screen::get().fromStage(Robot::centreOf(ad))).at(0)->isInside(ad));
}

TEST_F(Ads, ThinkingOfANameIsNotIdling)
{
    openLounge();
    ads().setHouchiDisp(true, 60);
    Keyboard::open("");
    // One second more than the idle limit. The open keyboard is what keeps the quiz away, as the
    // player may be thinking without touching anything.
    robot->wait(61);
    EXPECT_FALSE(ads().isQuizShown());
}

TEST_F(Ads, TheFriendPopupIgnoresItsCloseButtonWhileItMoves)
{
    launchToTitle();
    // A scene made for the test: the close button lies at the centre and the add button 200 below,
    // each 100 by 100, so the taps can aim at plain coordinates.
    Scenes::get().loadNow("Test",
                          Markup::parse(R"(<scene><UIRoot name="UI">
        <LinePop Pop="Pop" BG="Pop/Shade" PopItems="Pop/Body" CloseButton="Pop/Body/Close" AddButton="Pop/Body/Add"/>
        <OpacityGroup name="Pop" shown="false">
          <OpacityGroup name="Shade"/>
          <OpacityGroup name="Body"><Image name="Close" size="100 100"/><Image name="Add" pos="0 200" size="100 100"/></OpacityGroup>
        </OpacityGroup>
      </UIRoot></scene>)",
                                        "test.xml"));
    LinePop& popup = *Engine::get().findFirst<LinePop>();
    int closings = 0;
    popup.StartClose.subscribe(popup, [&closings] { ++closings; });
    popup.ShowWindow();
    // The window is still moving, so the tap on the close button that follows must do nothing.
    robot->wait(0.2f);
    robot->tapAt({0, 0});
    robot->wait(1);
    // A second later the popup has settled. That this tap opens the link shows that the early one
    // did not close it.
    robot->tapAt({0, 200});
    EXPECT_THAT(LinkOpener::get().opened(), ElementsAre(EndsWith("/hd-friend?121-banner")));

    robot->tapAt({0, 0});
    // The second tap falls while the popup is closing and must not raise StartClose again.
    robot->tapAt({0, 0});
    robot->wait(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(robot->sees("Pop"));
}

TEST_F(Ads, EveryQuizWordCanBeDrawnAndHasAReadingOfItsOwn)
{
    launch();
    const Pro& pro = Pro::Instance();
    std::set<std::string> readings;
    // Row 0 is passed over. Column 1 holds the word to draw and column 2 its reading.
    for (int row = 1; row < pro.getQuizDataLength(); ++row) {
        EXPECT_EQ(Label::missingGlyphs(pro.getQuizData(row, 1)), "");
        // insert reports false for a reading that is already in the set, and the message then
        // names it.
        EXPECT_TRUE(readings.insert(pro.getQuizData(row, 2)).second) << pro.getQuizData(row, 2);
    }
    // Keeps the test from passing on an empty or cut-off table, for which the loop would check
    // little or nothing.
    EXPECT_GE(readings.size(), 100u);
}

TEST_F(Ads, TheQuizSharesAPictureAtAnyWindowSize)
{
    openLounge();
    ads().callInterAdMC(InterAdType::Any);
    for (const Window::Size size : {Window::Size{450, 1000}, Window::Size{1280, 2240}}) {
        robot->resize(size.width, size.height);
        robot->tap("InterAdMC.OnSharePopOpen");
        robot->wait(1);
        robot->tap("InterAdMC.OnShare");
        // The picture follows the window's width alone: 512 * 450 / 640 gives 360, and a width of
        // 1280 gives 1024, with one pixel allowed for rounding.
        EXPECT_NEAR(robot->waitFor("ShareSheet/Popup/Frame/Picture").get<Image>().sprite().size().x,
                    512.0f * float(size.width) / 640, 1);
        robot->tap("ShareSheet.copy");
        robot->shot("share-sheet");
        robot->tap("ShareSheet.close");
        // Closes the popup as well as the sheet, so the next size starts from the bare quiz.
        robot->tap("InterAdMC.OnSharePopClose");
    }
}

TEST_F(Ads, LongAbsencesBringOnePromotionAndNoneDuringASceneChange)
{
    openLounge();
    for (int absence = 0; absence < 2; ++absence)
        robot->stayAway(TimeSpan::fromMinutes(15));
    robot->wait(1);
    // Two long absences, one panel: the second must not lay another over the first.
    EXPECT_EQ(robot->findAll("JishaZengamen").size(), 1u);
    robot->tapAt(Robot::centreOf(robot->waitFor("=*見*")));
    robot->wait(1);
    EXPECT_THAT(LinkOpener::get().opened(), ElementsAre(EndsWith("/guide")));
    EXPECT_TRUE(robot->sees("=*見*")); // the page stays

    SceneController::Instance().toScene("TitleScene");
    // Nothing steps the game between the request for the title and the absence, so the scene
    // change is still under way when the app comes back.
    robot->stayAway(TimeSpan::fromMinutes(15));
    EXPECT_FALSE(ads()._is_disp_jishaZengamen());
}

// The panel gives its page five seconds; a page that has come is a window on links, and every end of it shows the
// banner again.
TEST_F(Ads, TheFullScreenPromotionWaitsFiveSecondsForItsPage)
{
    openLounge();
    ads().ShowFooter();
    // Opens the panel, checks that it hides the banner and hands back its web view, so the test
    // can raise the page's events itself.
    const auto startPanel = [this] {
        ads()._start_jishaZengamen(nullptr, true);
        WebView& view = *robot->findAll("JishaZengamen").at(0)->findFirst<WebView>(Node::Search::All);
        view.stop(); // the test's own answers come in its place
        EXPECT_FALSE(robot->sees("Banner/Frame"));
        // A Ref rather than a plain reference, because the view goes away with its panel and the
        // test asks about it afterwards.
        return Ref<WebView>(view);
    };

    Ref<WebView> view = startPanel();
    view->started.raise("http://elsewhere/before"); // not yet a page: a link cannot have been tapped
    // Just inside the five seconds: a page that arrives now must still be shown.
    robot->wait(4.9f);
    view->finished.raise(200);
    EXPECT_TRUE(view->isShown());
    EXPECT_TRUE(robot->sees("JishaZengamen/Frame"));
    view->started.raise("http://elsewhere/app");
    robot->wait(1);
    // The address raised before the page had finished is absent, so only the later one counted as
    // a tapped link.
    EXPECT_THAT(LinkOpener::get().opened(), ElementsAre("http://elsewhere/app"));
    EXPECT_TRUE(ads()._is_disp_jishaZengamen());
    robot->tap("JishaZengamen.OnCloseButton");
    EXPECT_FALSE(ads()._is_disp_jishaZengamen());
    EXPECT_TRUE(robot->sees("Banner/Frame"));

    // The three ways to end without a page: the time runs out, the page answers with an error
    // status, or the load fails.
    for (const auto& end : std::initializer_list<std::function<void(WebView&)>>{
             [this](WebView&) { robot->wait(5); },
             [](WebView& page) { page.finished.raise(404); },
             [](WebView& page) { page.failed.raise("the line dropped"); },
         }) {
        view = startPanel();
        // The last two ends come at 4.8 seconds, before the limit, so it is the event itself that
        // closes the panel.
        robot->wait(4.8f);
        end(*view);
        EXPECT_FALSE(ads()._is_disp_jishaZengamen());
        // The panel counts as closed at once, but its nodes may take a moment to go. At 4.9
        // seconds the limit still cannot be what removed them.
        robot->wait(0.1f);
        EXPECT_FALSE(view);
        EXPECT_TRUE(robot->findAll("JishaZengamen").empty());
        EXPECT_TRUE(robot->sees("Banner/Frame"));
    }
}

TEST_F(Ads, TheWebProviderServesTheBannerAndTheRectangle)
{
    // The providers are chosen before the engine starts, through the fixture's hook, and not on
    // the running game.
    beforeStart = [] {
        MainEngine::Instance().bannerAdProvider = MainEngine::Instance().rectanAdProvider = BannerProvider::UniWebView;
    };
    openLounge();
    ads().ShowFooter();
    robot->tap("__Footer/Page");
    robot->wait(61); // through a reload
    robot->shot("web-footer");
    EXPECT_THAT(LinkOpener::get().opened(), ElementsAre(EndsWith("/guide")));
    ads().callInterAdMC(InterAdType::Any);
    robot->step(2);
    robot->shot("web-rectangle");
    // While the quiz shows its rectangle, the banner must be out of sight.
    EXPECT_TRUE(robot->sees("__Rectan600/Page/Page") && !robot->sees("__Footer/Page/Page"));
}

TEST_F(Ads, OnlyWebAddressesFromPagesReachTheOpener)
{
    // Set before the launch, so the addresses built from it carry this domain.
    options.settings.webDomain = "example.org";
    launchToTitle();
    // None of these may be opened when a page asks, not even the last, which the game itself may
    // open below.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "line://nv/chat"})
        LinkOpener::get().openPage(url);
    robot->tap("TitleScene.OnPrivacy");
    SysUtil::OpenReview();
    SysUtil::LaunchLineApp();
    EXPECT_THAT(LinkOpener::get().opened(),
                ElementsAre("https://example.org/app_p/privacy.html",
                            "http://" + MainEngine::Instance().domain + "/api_v1/review.php?app_id=179",
                            "line://nv/chat"));
}

// A link that nothing can open (no opener, or an opener that finds no browser) says so, and offers its address.
TEST_F(Ads, ALinkThatNothingOpensSaysSoAndOffersItsAddress)
{
    options.settings.webDomain = "example.org";
    launchToTitle();
    const struct {
        const char* opener;
        bool fails;
    } cases[] = {{"true", false}, {"false", true}, {"no-such-opener-anywhere", true}};
    // On a Unix system true exits with success and false with failure, while the third name cannot
    // be started at all.
    for (const auto& test : cases) {
        LinkOpener::get().setOpener(test.opener);
        robot->tap("TitleScene.OnPrivacy");
        // The opener is a real process: give it real time, however fast the game's own clock runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (LinkOpener::get().isHandingOver() && std::chrono::steady_clock::now() < deadline) {
            // Yields real time to the process; the step after it lets the game notice that the
            // process has ended.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            robot->step();
        }
        // Stops the test if the opener outlasts the twenty seconds, since the checks below need
        // its result.
        ASSERT_FALSE(LinkOpener::get().isHandingOver()) << test.opener << " did not end";
        robot->step();
        // Asked in both directions: a link that was opened must not bring up the sheet.
        EXPECT_EQ(robot->sees("LinkSheet"), test.fails) << test.opener;
        if (!test.fails)
            continue;
        EXPECT_EQ(robot->waitFor("LinkSheet/Popup/Frame/Address/Link").get<Label>().text(),
                  "https://example.org/app_p/privacy.html");
        robot->tap("LinkSheet.copy");
        EXPECT_TRUE(robot->sees("=コピーしました！"));
        robot->shot("link-sheet");
        robot->tap("LinkSheet.close");
        robot->step();
        // The sheet must be gone before the next case, which would otherwise find this one's and
        // pass for the wrong reason.
        EXPECT_FALSE(robot->sees("LinkSheet")) << test.opener;
    }
}

} // namespace
