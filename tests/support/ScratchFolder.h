// A new, empty folder that is removed with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "hoshinagi-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a scratch folder");
        m_path = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
