/*
 * Maps request paths to three kinds of answer: fixed texts, HTML pages put together from a frame
 * and a body file, and the files of the pictures folder. The constructor registers all of these
 * before a port is bound. After that, start binds, gives the accept loop to one thread and returns
 * once the loop runs, and the destructor ends the loop and joins that thread. Pages are read from
 * disk at each request, so an edited file shows without a restart.
 */
#include "server/GameServer.h"

#include "base/Fault.h"
#include "base/Text.h"

#include <httplib.h>

namespace {

using Route = std::pair<const char* /*path*/, const char*>;

// The switch answers must have no trailing newline: the game would ask again without end.
constexpr Route answers[] = {
    {"/api_v1/get_admob_medi.php",
     "admb_in_and=house-inter&admb_re_and=house-reward&admb_ban_and=house-banner&admb_rec_and=house-rect&line_and="
     "house"},
    {"/api_v1/send_event_ver2.php", "ok"},
    {"/api_v1/ad_ng_list.php", "/auto-jump/\r\n/redirect-ad/"},
    {"/install/vosk_install.php", "ok"},
    {"/tenjin/get_tenjin_stat.php", "1"},
    {"/firebase/get_firebase_stat.php", "0"},
    {"/push/register", "ok"},
};

// The query plays no part in the match, so "/hd-friend?121-banner" gets the page of "/hd-friend".
constexpr Route pages[] = {
    {"/prof/index_ver3.php", "wall.html"},
    {"/app_cm/300x250_disp_ver2.php", "promotion.html"},
    {"/ad/vosk/vosk_fotter.php", "footer.html"},
    {"/ad/vosk/vosk_600_500.php", "rectangle.html"},
    {"/api_v1/review.php", "review.html"},
    {"/app_p/privacy.html", "privacy.html"},
    {"/hd-friend", "friend.html"},
    {"/hd-vosk", "about.html"},
    {"/guide", "guide.html"},
};

} // namespace

GameServer::GameServer(std::filesystem::path pagesFolder, Log log)
    : m_pages(std::move(pagesFolder))
    , m_server(std::make_unique<httplib::Server>())
{
    using httplib::Request, httplib::Response;
    for (const Route& route : answers)
        m_server->Get(route.first, [route](const Request&, Response& response) {
            response.set_content(route.second, "text/plain");
        });
    // These handlers read m_pages through this, so the server must have stopped before the members
    // go.
    for (const Route& route : pages)
        m_server->Get(route.first, [this, route](const Request&, Response& response) {
            response.set_content(page(route.second), "text/html; charset=utf-8");
        });
    m_server->set_mount_point("/pictures", m_pages / "pictures");
    // Calling an empty std::function throws, so without a log no logger is set.
    if (log)
        m_server->set_logger(
            [log](const Request& request, const Response& response) { log(request.target, response.status); });

    m_server->new_task_queue = [] { return new httplib::ThreadPool(4); };
    m_server->set_keep_alive_max_count(1); // an idle connection would hold up the shutdown
    m_server->set_keep_alive_timeout(1);
    m_server->set_tcp_nodelay(true);
    m_server->set_payload_max_length(0);
    // The library's own default lets a second server share a port that is taken.
    m_server->set_socket_options([](socket_t socket) {
        // SO_REUSEADDR lets a restart bind while old connections linger in TIME_WAIT, yet a port
        // with a live listener still fails to bind.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

GameServer::~GameServer()
{
    m_server->stop();
    // There is no thread to join when start was never called or threw.
    if (m_listener.joinable())
        m_listener.join();
}

int GameServer::start(const std::string& host, int port)
{
    // Both ways of binding are brought to one form, the port or a negative number: 8080 gives 8080
    // when it is free and -1 when it is taken.
    const int bound = port == 0 ? m_server->bind_to_any_port(host) : m_server->bind_to_port(host, port) ? port : -1;
    if (bound < 0)
        throw FatalError(fmt::format("cannot listen on {}:{}", host, port));
    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) // until then, stopping it would have no effect
        std::this_thread::yield();
    return bound;
}

// Every page is the shared frame with its own body inside.
std::string GameServer::page(const std::string& file) const
{
    return text::replace(text::readFile(m_pages / "frame.html").value(), "{{body}}",
                         text::readFile(m_pages / file).value());
}
