// An empty folder of its own for one test, removed with all in it afterwards.
#pragma once

#include "base/Fault.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

class TempFolder {
public:
    TempFolder()
    {
        // The whole path becomes one string, whose X's mkdtemp then replaces in place. After that,
        // name is the real folder.
        std::string name = (std::filesystem::temp_directory_path() / "hoshinagi-XXXXXX").string();
        if (!mkdtemp(name.data()))
            fail("cannot make {}", name);
        m_path = name;
    }
    // Two objects with one path would both remove it. Declaring this also leaves the class without
    // a move constructor.
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(m_path); }

    const std::filesystem::path& path() const { return m_path; }

    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const
    {
        std::filesystem::create_directories((m_path / name).parent_path());
        // The stream is a temporary, closed at the semicolon, so a reader of the returned path
        // finds all the bytes.
        std::ofstream(m_path / name, std::ios::binary) << bytes;
        return m_path / name;
    }

private:
    std::filesystem::path m_path;
};
