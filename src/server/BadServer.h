// A server that answers every request wrongly, in one of the ways that a broken server or network can: for tests of
// the game's patience, and to point a window at. It serves on loopback, on threads of its own, until destroyed.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class BadServer {
public:
    enum class Answer {
        Huge,    // 20 MB of body
        Random,  // random bytes
        Nul,     // NUL bytes
        Error,   // status 500
        Trickle, // a byte a second
        Closed,  // the socket closes at once
        Loop,    // a redirect to itself
        ToFile,  // a redirect to file://
        Short,   // a short body under a long Content-Length
        Deep,    // a page of 20,000 nested elements, none closed
    };
    static constexpr Answer allAnswers[] = {Answer::Huge,    Answer::Random, Answer::Nul,  Answer::Error,
                                            Answer::Trickle, Answer::Closed, Answer::Loop, Answer::ToFile,
                                            Answer::Short,   Answer::Deep};
    static std::string_view nameOf(Answer answer);
    static std::optional<Answer> answerNamed(std::string_view name);

    explicit BadServer(Answer answer);
    BadServer(const BadServer&) = delete;
    BadServer& operator=(const BadServer&) = delete;
    ~BadServer();

    int start(const std::string& host, int port); // port 0 takes a free one; returns it, or throws a FatalError
    void setAnswer(Answer answer) { m_answer = answer; }
    std::vector<std::string> takeRequests(); // the first line of each, as it came

private:
    void accept();
    void serve(int socket);
    bool send(int socket, std::string_view bytes) const;

    std::atomic<Answer> m_answer;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_open = 0;
    int m_listener = -1;
    std::thread m_acceptor;
    std::mutex m_mutex;
    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Connection> m_connections;
    std::vector<std::string> m_requests;
};
