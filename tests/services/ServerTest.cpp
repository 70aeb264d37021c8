/*
 * Runs the game against an HTTP server on the loopback address and checks which requests it sends
 * and how it bears the answers. A front server notes each request, then gives the answer a test
 * has set for that path or fetches the real GameServer's. A test on the fixture sets its answers
 * and options, launches the game, steps it through the robot and takes the noted requests. The
 * front answers on threads of its own, so a mutex guards the notes and the answers while the game
 * runs. The last two tests do without the fixture and run in real time.
 */
#include "platform/net/HttpRequest.h"
#include "platform/web/WebView.h"
#include "server/GameServer.h"
#include "services/SysUtil.h"
#include "services/ads/AdManager.h"
#include "services/analytics/MyTenjin.h"
#include "services/api/RvPushIOS.h"
#include "services/promotion/JishaWall.h"
#include "shell/MainEngine.h"
#include "support/ShellTest.h"

#include <httplib.h>

#include <mutex>

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

// The real server answers, unless a test has put an answer of its own in front of it.
struct Server : ShellTest {
    using Answer = std::function<void(httplib::Response&)>;

    GameServer real{Assets::programFolder() / "assets/pages"};
    httplib::Server front;
    std::thread listener;
    std::mutex mutex;
    Strings requests;
    // The first match in key order wins, and a shorter start sorts before a longer one: with both
    // "/" and "/prof/" set, "/" would answer for "/prof/" too.
    std::map<std::string, Answer> answers; // by the start of the path

    Server()
    {
        // The expected requests carry lang=Japanese, so the locale has to be set before a test
        // launches the game.
        setenv("LANG", "ja_JP.UTF-8", true);
        front.set_keep_alive_max_count(1);
        // The capture starts the real server while the handler is being registered. Port 0 lets
        // the system pick a free port, and the handler keeps the one returned.
        front.Get(".*",
                  [this, port = real.start(GameServer::loopback, 0)](const httplib::Request& request,
                                                                     httplib::Response& response) {
                      // Held until the answer is complete, even one that sleeps or is fetched from
                      // the real server. Requests are therefore answered one at a time, and take()
                      // waits for an answer in progress.
                      const std::lock_guard lock(mutex);
                      // The target includes the query, which the tests compare. Matching and
                      // forwarding below use the bare path, so the real server gets no query.
                      requests.push_back(request.target);
                      for (const auto& [start, answer] : answers) {
                          if (request.path.starts_with(start))
                              return answer(response);
                      }
                      const httplib::Result result = httplib::Client(GameServer::loopback, port).Get(request.path);
                      response.status = result->status;
                      // Only the status and the body are passed on; the real answer's own headers
                      // and content type are dropped.
                      response.set_content(result->body, "text/plain");
                  });
        // Binding comes before listening because the settings need the port before the game is
        // launched.
        options.settings.domain =
            fmt::format("{}:{}", GameServer::loopback, front.bind_to_any_port(GameServer::loopback));
        listener = std::thread([this] { front.listen_after_bind(); });
        // A stop() that came before the loop was running could go unheeded, and the join() in the
        // destructor would then wait for good.
        while (!front.is_running())
            std::this_thread::yield();
    }
    ~Server() override
    {
        // The game closes first, while the front can still answer it. The thread must be joined
        // before its member is destroyed, as destroying a joinable std::thread ends the program.
        robot.reset();
        front.stop();
        listener.join();
    }

    // Replaces an earlier answer for the same start, also in the middle of a test. The lambda
    // holds copies of the status and the body, so it outlives the caller's arguments.
    void answer(const std::string& start, int status, const std::string& body = {})
    {
        const std::lock_guard lock(mutex);
        answers[start] = [=](httplib::Response& response) {
            response.status = status;
            response.set_content(body, "text/plain");
        };
    }
    // Returns the matching requests in the order they came and forgets them, so a later call sees
    // only what has come since.
    Strings take(const std::string& start)
    {
        const std::lock_guard lock(mutex);
        Strings found;
        std::erase_if(requests, [&](const std::string& target) {
            // The comma expression runs only for a match: it copies the target and then yields
            // true, which erases it.
            return target.starts_with(start) && (found.push_back(target), true);
        });
        return found;
    }
    void restartToTitle()
    {
        robot->restart();
        reachTitle(*robot);
    }
};

TEST_F(Server, AFirstRunSendsExactlyTheseRequests)
{
    launchToTitle();
    // Arrives as prefix=Stage-Clear-005: the underscore turns into a dash and 5 is padded to three
    // digits. The name with a space in the next call leads to no request at all.
    SysUtil::SendEvent("Stage_Clear", 5, 3);
    SysUtil::SendEvent("not valid");
    robot->wait(1);
    take("/pictures/");
    EXPECT_THAT(
        take("/install/"),
        ElementsAre(MatchesRegex(R"(/install/vosk_install\.php\?ram=[0-9]+&os=2&lang=Japanese&mode=ini&app_id=179)")));
    // The start "/" takes all that is left, so one request too many fails the test. The order
    // among these four is left open.
    EXPECT_THAT(take("/"),
                testing::UnorderedElementsAre(
                    "/api_v1/get_admob_medi.php?app_id=179",
                    "/tenjin/get_tenjin_stat.php?app_id=179&os=android&lang=Japanese",
                    fmt::format("/app_cm/300x250_disp_ver2.php?app_id=179&d_h=1120&d_w=640&v_no={}&platform=linux",
                                Platform::version()),
                    "/api_v1/"
                    "send_event_ver2.php?app_id=179&os=2&lang=Japanese&event_user_kubun=1&install_date=2024-04-01&"
                    "prefix=Stage-Clear-005"));
    EXPECT_EQ(MyTenjin::Instance().attribution().value().connections(), 1);
    EXPECT_TRUE(AdManager::Instance().IsReadyRewardedAd());
}

TEST_F(Server, TheActiveNoticeGoesOnceADayWithItsStoredDateEscaped)
{
    answer("/install/", 500); // any answer counts as delivered
    launchToTitle();
    take("/install/");
    restartToTitle();
    EXPECT_THAT(take("/install/"), IsEmpty());

    // Each special character must come back escaped in the query: & as %26, = as %3D and the space
    // as %20. Left bare, the & would start a new parameter.
    Platform::get().preferences().setString("install_date_label", "a&b=c d");
    robot->quit();
    robot->stayAway(TimeSpan::fromDays(1));
    robot->launch();
    reachTitle(*robot);
    EXPECT_THAT(take("/install/"), ElementsAre(EndsWith("&mode=act&app_id=179&install_date=a%26b%3Dc%20d")));
}

TEST_F(Server, TheEventQueueOutlastsErrorsAndARestart)
{
    const std::string events = "/api_v1/send_event";
    answer(events, 500);
    launchToTitle();
    SysUtil::SendEvent("First");
    SysUtil::SendEventUnique("Once");
    SysUtil::SendEventUnique("Once");
    // Long enough for three tries. All three are for First, so an event that fails holds back
    // those queued behind it.
    robot->wait(25);
    EXPECT_THAT(take(events), ElementsAre(EndsWith("=First"), EndsWith("=First"), EndsWith("=First")));

    answer(events, 200);
    restartToTitle();
    // Once was queued twice but is sent a single time. After the restart it goes ahead of First,
    // and a 200 takes each out of the queue.
    EXPECT_THAT(take(events), ElementsAre(EndsWith("=Once"), EndsWith("=First")));
}

TEST_F(Server, OddEntriesAmongTheAdUnitIdsAreSkipped)
{
    // One answer holds an entry without "=", a value that ends in a line break, a key repeated
    // with an empty value and an empty entry between two ampersands.
    answer("/api_v1/get_admob", 200,
           "junk&admb_in_and=a\r\n&admb_re_and=b&admb_re_and=&&admb_ban_and=c&admb_rec_and=d");
    launchToTitle();
    robot->wait(1);
    EXPECT_TRUE(AdManager::Instance().IsReadyRewardedAd());
}

TEST_F(Server, RubbishForEveryAnswerLeavesTheTitleUsable)
{
    // The start "/" matches every path. The body mixes a plausible first line with bytes that are
    // not valid UTF-8 and markup with an absurd width.
    answer("/", 200, "1\n\xFF\xFE<div style='width:99999999px'><img src='%%'><a href=>&=&");
    launchToTitle();
    EXPECT_GT(take("/tenjin/").size(), 2u); // asked again at once
    EXPECT_FALSE(MyTenjin::Instance().attribution());
    EXPECT_TRUE(robot->canTap("TitleScene.OnStartButton"));
}

TEST_F(Server, TheClientRefusesOtherProtocolsAndHugeAnswers)
{
    answers["/away"] = [](httplib::Response& response) { response.set_redirect("file:///etc/hostname"); };
    // One byte over the limit, the smallest body that must be refused.
    answer("/huge", 200, std::string(HttpRequest::largestBody + 1, 'x'));
    launchToTitle();
    const std::string host = "http://" + options.settings.domain;
    for (const std::string& url : {std::string("file:///etc/hostname"), host + "/away", host + "/huge"}) {
        const HttpRequest request(url);
        robot->waitUntil([&] { return request.isDone(); }, url);
        EXPECT_TRUE(request.response().isNetworkError()) << url;
    }
}

TEST_F(Server, AWallPageThatFailsBeforeItHasLoadedStopsItsLoad)
{
    answers["/prof/"] = [](httplib::Response& response) {
        // The delay is on the server's side, so the page is still due when the test raises the
        // failure by hand.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        response.set_content("<p>late</p>", "text/html");
    };
    options.realTimeNetwork = true; // the page is still on its way while the game steps
    launchToTitle();
    AdManager::Instance()._start_jishaWall();
    robot->step(3);
    WebView& view = *Engine::get().sceneRoot().findFirst<JishaWall>()->node().findFirst<WebView>(Node::Search::All);
    ASSERT_TRUE(view.isLoading());
    view.failed.raise("the line dropped");
    EXPECT_FALSE(view.isLoading());
    // Outlasts the server's one-second delay: the late page has had time to arrive and must still
    // not bring the view up.
    robot->wait(2);
    EXPECT_FALSE(view.isShown());
}

// A page that would hold up the step that lays it out, or that the layout cannot read, fails as one that never came.
TEST_F(Server, APageOverTheBudgetOrUnreadableFailsAsOneThatNeverCame)
{
    // The tags are left open, so they nest 6000 deep.
    std::string deep;
    for (int i = 0; i < 6000; ++i)
        deep += "<div>";
    const std::pair<std::string, std::string> pages[] = {
        {deep, "the page has 6000 tags, over 160"},
        {"<style>@media screen and ( { p { color: red } } ) {}</style><p>x", "the page cannot be read"},
        {"<style>html { display: table-cell }</style><p>x",
         "the page's style speaks of tables"}, // a fault in the layout
    };
    for (const auto& [page, failure] : pages) {
        answer("/prof/", 200, page);
        answer("/app_cm/", 200, page);
        launchToTitle();
        EXPECT_FALSE(AdManager::Instance()._is_disp_jishaZengamen());
        AdManager::Instance()._start_jishaWall();
        WebView& view = *Engine::get().sceneRoot().findFirst<JishaWall>()->node().findFirst<WebView>(Node::Search::All);
        std::string error;
        // Subscribed before the first step after the wall opens, so that a failure raised early in
        // the wait is caught.
        view.failed.subscribe(view, [&](const std::string& raised) { error = raised; });
        // One second of game time has to pass in less than a second of real time, which a step
        // held up by the layout would overrun.
        const auto before = std::chrono::steady_clock::now();
        robot->wait(1);
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
        EXPECT_EQ(error, failure);
        EXPECT_FALSE(view.isShown());
        // Closes the game so that the next page meets a fresh one; the front server stays up
        // throughout.
        robot.reset();
    }
}

TEST_F(Server, APushTokenIsRegisteredOnce)
{
    options.settings.pushDomain = options.settings.domain;
    options.settings.pushPath = "/push/register";
    answer("/push/", 500);
    launchToTitle();
    const Ref<RvPushIOS> push = Node::create("Push").add<RvPushIOS>();
    push->ServerRegisterRequest("t");
    robot->wait(25);
    // The component is gone although the answer was a 500. Unlike a queued event, the token is
    // sent once and not tried again in these 25 seconds.
    EXPECT_FALSE(push);
    EXPECT_THAT(
        take("/push/"),
        ElementsAre("/push/register?registration_id=t&app_id=hd-vosk&client_id=1&apn_div=development&lang=Japanese"));
}

// In real time too: the server drops a connection that has said nothing for a second.
TEST(EmbeddedServer, AnswersARequestMadeJustBeforeALongStep)
{
    GameServer server(Assets::programFolder() / "assets/pages");
    Engine engine;
    const HttpRequest request(
        fmt::format("http://{}:{}/guide", GameServer::loopback, server.start(GameServer::loopback, 0)), 10);
    engine.step();
    // Half a second longer than the server's patience: a connection opened in the step before but
    // still silent would be dropped by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    while (!request.isDone())
        engine.step();
    EXPECT_EQ(request.response().status, 200) << request.response().error;
}

// In real time, as in a window: a step that waited for the server would take its ten-second time-out.
TEST(UnreachableServer, NeitherStallsAStepNorFaults)
{
    httplib::Server silent; // bound, but it never accepts
    // Two ways to be out of reach: the first port leaves a request without an answer, while on
    // port 1, where normally nothing listens, the connection is refused at once.
    for (const int port : {silent.bind_to_any_port(GameServer::loopback), 1}) {
        // Declared before the game, so the folder is still there while the game closes. Each port
        // starts with a new one.
        const ScratchFolder folder;
        Game game(
            {.dataFolder = folder.path(), .settings = {.domain = fmt::format("{}:{}", GameServer::loopback, port)}});
        game.start();
        std::chrono::steady_clock::duration longest{};
        // Forty seconds' worth of steps is longer than the time-out, so its expiry falls within
        // the run as well.
        for (int i = 0; i < Time::stepsIn(40); ++i) {
            const auto before = std::chrono::steady_clock::now();
            game.step();
            longest = std::max(longest, std::chrono::steady_clock::now() - before);
        }
        EXPECT_LT(longest, std::chrono::seconds(3));
        EXPECT_THAT(game.engine().faults(), IsEmpty());
        EXPECT_EQ(Scenes::get().current(), "TitleScene");
        EXPECT_FALSE(AdManager::Instance()._is_disp_jishaZengamen());
    }
}

} // namespace
