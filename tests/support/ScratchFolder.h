// A new, empty folder that is removed with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

class ScratchFolder {
public:
    ScratchFolder()
    {
        // mkdtemp writes over the six X's in place, so it needs a string of its own to change and
        // not a path.
        std::string name = std::filesystem::temp_directory_path() / "hoshinagi-XXXXXX";
        // A throw here leaves the object unbuilt, so the destructor does not run on an unset
        // m_path.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a scratch folder");
        m_path = name;
    }
    // A copy would remove the same folder when it dies, while the first object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        // With an error_code, remove_all reports a failed removal there and does not throw from a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    // Makes a file, and the folders above it.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const
    {
        std::filesystem::create_directories((m_path / name).parent_path());
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(m_path / name, std::ios::binary) << bytes;
        return m_path / name;
    }

private:
    std::filesystem::path m_path;
};
