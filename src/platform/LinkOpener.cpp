/*
 * Starts the opener as a child process and looks in on it at each Input phase until it has ended.
 * If it will not start or ends badly, the link sheet shows the address instead. openApp() records
 * a link before trying it, so opened() also lists those that no program was started for.
 */
#include "platform/LinkOpener.h"

#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

void LinkOpener::openPage(const std::string& url)
{
    if (url.starts_with("http://") || url.starts_with("https://"))
        openApp(url);
    else
        logWarning("Refused to open {}", url);
}

std::string LinkOpener::opener() const
{
    // A program that was set wins even when it is empty, and an empty one means that nothing is
    // started.
    return m_opener.value_or(Platform::get().isSimulated() ? "" : "xdg-open");
}

void LinkOpener::openApp(const std::string& link)
{
    m_opened.push_back(link);
    std::string program = opener(), argument = link;
    if (program.empty())
        return;
    // The argument list needs writable strings and a closing null, so it points into the local
    // copies.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) {
        m_children.push_back({child, link});
    } else {
        logError("{} could not be started for {}", program, link);
        LinkSheet::open(link);
    }
}

// An opener that finds no browser ends with an error of its own; one that found one ends well.
void LinkOpener::step(Phase phase)
{
    if (phase != Phase::Input)
        return;
    std::erase_if(m_children, [](const Child& child) {
        int status = 0;
        // WNOHANG returns 0 while the child runs, so the game never waits for it. Any other result
        // drops the child from the list.
        if (waitpid(child.process, &status, WNOHANG) == 0)
            return false;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            logError("Nothing opened {}", child.link);
            LinkSheet::open(child.link);
        }
        return true;
    });
}

void LinkSheet::open(const std::string& link)
{
    // An earlier sheet gives way, so the newest link is the one on show.
    if (LinkSheet* shown = Engine::get().findFirst<LinkSheet>())
        shown->close();
    Template("link-sheet").instantiate().get<LinkSheet>().m_link->setText(link);
}

void LinkSheet::copy()
{
    if (Platform::get().copyText(m_link->text()))
        m_copied->show();
}

void LinkSheet::declare(Fields& fields)
{
    fields.add("link", m_link);
    fields.add("copied", m_copied);
    HANDLER(copy);
    HANDLER(close);
}
