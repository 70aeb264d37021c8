// A content folder that a test writes for itself, with somewhere to bake it to.
#pragma once

#include "../support/ScratchFolder.h"
#include "bake/Bake.h"
#include "base/Fault.h"

#include <gmock/gmock.h>

class BakeTest : public testing::Test {
protected:
    void write(const std::string& name, const std::string& text) const { files::write(folders.content / name, text); }

    std::string errorOf(void (*bake)(const BakeFolders&)) const
    {
        try {
            bake(folders);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    // Each file with the time of its last write.
    static std::map<fs::path, fs::file_time_type> stamps(const fs::path& folder, std::string_view extension)
    {
        std::map<fs::path, fs::file_time_type> found;
        for (const fs::path& file : files::list(folder, extension))
            found[file] = fs::last_write_time(file);
        return found;
    }

    ScratchFolder scratch;
    fs::path root = scratch.path();
    BakeFolders folders{root / "content", root / "out", BakeCache(root / "cache")};
};
