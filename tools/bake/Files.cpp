/*
 * Reads, writes and lists the baker's files, turning a failed read or write into an error that
 * names the file.
 */
#include "bake/Files.h"

#include "base/Fault.h"
#include "base/Text.h"

#include <fstream>
#include <random>

namespace files {

std::string read(const fs::path& file)
{
    auto bytes = text::readFile(file);
    if (!bytes)
        fail("{}: cannot be read", display(file));
    return std::move(*bytes);
}

void write(const fs::path& file, std::string_view bytes)
{
    // Skipping equal bytes also keeps the file's write time.
    if (fs::exists(file) && text::readFile(file) == bytes)
        return;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // The draft lies beside the file, so the rename stays on one file system and swaps it in
    // whole. The random part keeps two bakers' drafts apart.
    const fs::path draft = fmt::format("{}.{:x}.part", file.string(), std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    // Buffered bytes may fail only on closing, so the check comes after it.
    if (!stream) {
        fs::remove(draft);
        fail("{}: cannot be written", display(file));
    }
    fs::rename(draft, file);
}

std::vector<fs::path> list(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> found;
    if (!fs::is_directory(folder))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
}

void keepOnly(const fs::path& folder, const std::set<std::string>& names)
{
    if (!fs::is_directory(folder))
        return;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!names.contains(entry.path().filename().string()))
            fs::remove(entry.path());
}

std::string display(const fs::path& file)
{
    const std::string whole = file.string();
    // The last match counts: "/content/game/content/art/a.svg" gives "content/art/a.svg".
    const size_t content = whole.rfind("/content/");
    return content == whole.npos ? whole : whole.substr(content + 1);
}

} // namespace files
