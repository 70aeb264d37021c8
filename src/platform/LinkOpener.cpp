#include "platform/LinkOpener.h"

#include "base/Log.h"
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

void LinkOpener::openApp(const std::string& link)
{
    m_opened.push_back(link);
    if (Platform::get().isSimulated())
        return;
    std::string program = "xdg-open", argument = link;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
        m_children.push_back(child);
    else
        logError("xdg-open could not be started for {}", link);
}

void LinkOpener::step(Phase phase)
{
    if (phase == Phase::Input)
        std::erase_if(m_children, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}
