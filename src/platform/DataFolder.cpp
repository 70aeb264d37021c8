/*
 * Makes the folder, opens it and locks it, in that order, and throws at the first step that fails.
 * The descriptor in m_lock carries the lock until the destructor closes it. usual() only works out
 * a path and touches no disk.
 */
#include "platform/DataFolder.h"

#include "base/Fault.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& path) : m_path(fs::absolute(path).lexically_normal())
{
    // The destructor does not run when the constructor throws, so the descriptor is closed here if
    // it was opened.
    const auto refuse = [&](std::string_view why) {
        if (m_lock >= 0)
            close(m_lock);
        throw FatalError(fmt::format("{}: {}", path.string(), why));
    };
    std::error_code error;
    fs::create_directories(m_path, error);
    if (error)
        refuse("the data folder cannot be made: " + error.message());

    // Locking the folder itself leaves no file behind, and ends with the process however that ends.
    m_lock = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A read-only open succeeds on a folder without write permission, hence the separate access
    // check.
    if (m_lock < 0 || access(m_path.c_str(), W_OK | X_OK) != 0)
        refuse(fmt::format("the data folder cannot be written: {}", std::strerror(errno)));
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0)
        refuse("another copy of the game is using this data folder");
}

DataFolder::~DataFolder()
{
    close(m_lock);
}

fs::path DataFolder::usual()
{
    // A variable set to nothing counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "hoshinagi";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/hoshinagi";
    throw FatalError("there is no home folder: give --data-dir");
}
