// The game's HTTP server: the small answers that its services ask for, and the pages of content/pages.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

class GameServer {
public:
    static constexpr auto loopback = "127.0.0.1";
    using Log = std::function<void(const std::string& target, int status)>; // called on the server's threads

    explicit GameServer(std::filesystem::path pages, Log log = {});
    ~GameServer();

    // Serves on threads of its own until destroyed. Port 0 takes a free one. Returns the port, or throws a FatalError.
    int start(const std::string& host, int port);

private:
    std::string page(const std::string& file) const;

    std::filesystem::path m_pages;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_listener;
};
