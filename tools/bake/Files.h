// Reading sources and writing results.
// Every write is atomic, since several bakers may share a cache and a game may be running on the output.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace files {

std::string read(const fs::path& file);
// Makes the folders on the way, and leaves a file that already has these bytes untouched.
void write(const fs::path& file, std::string_view bytes);
// Every file under the folder with this extension, sorted. A missing folder has none.
std::vector<fs::path> list(const fs::path& folder, std::string_view extension);
// Removes whatever lies directly in the folder and is not named.
void keepOnly(const fs::path& folder, const std::set<std::string>& names);
// The path as error messages give it: from "content/" on.
std::string display(const fs::path& file);

} // namespace files
