// Hands an address to the desktop's opener, as one argument and never through a shell.
#pragma once

#include "base/Text.h"
#include "engine/scene/Engine.h"

class LinkOpener : public System {
public:
    static LinkOpener& get() { return Engine::system<LinkOpener>(); }

    void openPage(const std::string& url); // it may come from a page, so anything but http and https is refused
    void openApp(const std::string& link); // only for links written in our own code

    const Strings& opened() const { return m_opened; }

    void step(Phase phase) override;

private:
    Strings m_opened;
    std::vector<int> m_children;
};
