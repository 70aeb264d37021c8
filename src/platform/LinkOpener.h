// Hands an address to the desktop's opener, as one argument and never through a shell. When nothing opens it (no
// opener, or no browser behind it), the link sheet says so and offers the address to copy.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

#include <optional>

class Label;

class LinkOpener : public System {
public:
    static LinkOpener& get() { return Engine::system<LinkOpener>(); }

    void openPage(const std::string& url); // it may come from a page, so anything but http and https is refused
    void openApp(const std::string& link); // only for links written in our own code

    const Strings& opened() const { return m_opened; }
    bool isHandingOver() const { return !m_children.empty(); } // to an opener that has not ended yet
    // What opens a link: "xdg-open", and on a simulated platform nothing, unless one is set.
    void setOpener(std::string program) { m_opener = std::move(program); }

    void step(Phase phase) override;

private:
    struct Child {
        int process;
        std::string link;
    };

    std::string opener() const;

    Strings m_opened;
    std::optional<std::string> m_opener;
    std::vector<Child> m_children;
};

// The sheet that stands in for a browser that never came.
class LinkSheet : public Component {
public:
    static void open(const std::string& link);

    void declare(Fields& fields) override;

private:
    void copy();
    void close() { node().destroy(); }

    Ref<Label> m_link;
    Ref<Node> m_copied;
};
