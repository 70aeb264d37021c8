// With no domain set, the game brings its own server on a free loopback port, so nothing leaves the machine.
#pragma once

#include "engine/assets/Assets.h"
#include "server/GameServer.h"

class EmbeddedServer : public System {
public:
    std::string domain() const { return fmt::format("{}:{}", GameServer::loopback, m_port); }

private:
    GameServer m_server{Assets::get().path("pages")};
    int m_port = m_server.start(GameServer::loopback, 0);
};
