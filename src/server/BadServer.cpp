#include "server/BadServer.h"

#include "base/Fault.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>

namespace {

constexpr int mostConnections = 64; // past that a connection is closed unanswered
constexpr size_t hugeBody = 20 << 20;

constexpr std::pair<BadServer::Answer, std::string_view> names[] = {
    {BadServer::Answer::Huge, "huge"},   {BadServer::Answer::Random, "random"},   {BadServer::Answer::Nul, "nul"},
    {BadServer::Answer::Error, "error"}, {BadServer::Answer::Trickle, "trickle"}, {BadServer::Answer::Closed, "closed"},
    {BadServer::Answer::Loop, "loop"},   {BadServer::Answer::ToFile, "to-file"},  {BadServer::Answer::Short, "short"},
    {BadServer::Answer::Deep, "deep"},
};

std::string head(std::string_view status, size_t length, std::string_view more = {})
{
    return fmt::format("HTTP/1.1 {}\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: {}\r\n{}Connection: "
                       "close\r\n\r\n",
                       status, length, more);
}

// The request's head, or as much of it as comes within a second.
std::string readHead(int socket)
{
    std::string head;
    char buffer[4096];
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (head.find("\r\n\r\n") == head.npos && head.size() < 16384 && std::chrono::steady_clock::now() < limit) {
        pollfd wait{.fd = socket, .events = POLLIN, .revents = 0};
        if (poll(&wait, 1, 100) <= 0)
            continue;
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        head.append(buffer, size_t(got));
    }
    return head;
}

} // namespace

std::string_view BadServer::nameOf(Answer answer)
{
    for (const auto& [each, name] : names) {
        if (each == answer)
            return name;
    }
    return "?";
}

std::optional<BadServer::Answer> BadServer::answerNamed(std::string_view name)
{
    for (const auto& [each, eachName] : names) {
        if (eachName == name)
            return each;
    }
    return std::nullopt;
}

BadServer::BadServer(Answer answer) : m_answer(answer) {}

BadServer::~BadServer()
{
    m_stopping = true;
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (Connection& connection : m_connections)
        connection.thread.join();
    if (m_listener >= 0)
        close(m_listener);
}

int BadServer::start(const std::string& host, int port)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {}, .sin_zero = {}};
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    socklen_t size = sizeof address;
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1
        || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_listener, 64) != 0
        || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw FatalError(fmt::format("cannot listen on {}:{}", host, port));
    m_acceptor = std::thread([this] { accept(); });
    return ntohs(address.sin_port);
}

std::vector<std::string> BadServer::takeRequests()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_requests, {});
}

void BadServer::accept()
{
    while (!m_stopping) {
        pollfd wait{.fd = m_listener, .events = POLLIN, .revents = 0};
        if (poll(&wait, 1, 50) <= 0)
            continue;
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        if (m_open >= mostConnections) {
            close(connection);
            continue;
        }
        ++m_open;
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_connections,
                      [](Connection& finished) { return *finished.done && (finished.thread.join(), true); });
        auto done = std::make_shared<std::atomic<bool>>(false);
        m_connections.push_back({std::thread([this, connection, done] {
                                     serve(connection);
                                     close(connection);
                                     --m_open;
                                     *done = true;
                                 }),
                                 done});
    }
}

// False once the other side has gone, or the server is stopping.
bool BadServer::send(int socket, std::string_view bytes) const
{
    while (!bytes.empty() && !m_stopping) {
        pollfd wait{.fd = socket, .events = POLLOUT, .revents = 0};
        if (poll(&wait, 1, 50) <= 0)
            continue;
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(size_t(sent));
    }
    return !m_stopping;
}

void BadServer::serve(int socket)
{
    const Answer answer = m_answer;
    const std::string request = answer == Answer::Closed ? "(closed unread)" : readHead(socket);
    const std::string line = request.substr(0, request.find("\r\n"));
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(line);
    }
    const size_t targetStart = line.find(' ') + 1, targetEnd = line.find(' ', targetStart);
    const std::string target = targetStart == 0 ? "/" : line.substr(targetStart, targetEnd - targetStart);

    if (answer == Answer::Closed)
        return;
    std::mt19937 dice(uint32_t(std::hash<std::string>()(target)));
    switch (answer) {
    case Answer::Huge: {
        if (!send(socket, head("200 OK", hugeBody)))
            return;
        const std::string piece(64 << 10, 'x');
        for (size_t sent = 0; sent < hugeBody && send(socket, piece); sent += piece.size()) {}
        return;
    }
    case Answer::Random: {
        std::string body(256 << 10, '\0');
        for (char& byte : body)
            byte = char(dice());
        send(socket, head("200 OK", body.size()) + body);
        return;
    }
    case Answer::Nul: send(socket, head("200 OK", 4096) + std::string(4096, '\0')); return;
    case Answer::Error: send(socket, head("500 Internal Server Error", 5) + "error"); return;
    case Answer::Trickle: {
        const std::string whole = head("200 OK", 64) + std::string(64, '1');
        for (size_t i = 0; i < whole.size() && send(socket, whole.substr(i, 1)); ++i) {
            for (int tenth = 0; tenth < 10 && !m_stopping; ++tenth)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return;
    }
    case Answer::Loop: send(socket, head("302 Found", 0, fmt::format("Location: {}\r\n", target))); return;
    case Answer::ToFile: send(socket, head("302 Found", 0, "Location: file:///etc/hostname\r\n")); return;
    case Answer::Short: send(socket, head("200 OK", 1 << 20) + "<p>1"); return;
    case Answer::Deep: {
        std::string page = "<!DOCTYPE html><html><body>";
        for (int i = 0; i < 6000; ++i) // within the size that a page may have
            page += "<div>";
        page += "deep";
        send(socket, head("200 OK", page.size()) + page);
        return;
    }
    case Answer::Closed: return;
    }
}
