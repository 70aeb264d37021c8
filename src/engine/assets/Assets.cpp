/*
 * Finds files by relative name in a list of root folders, where the first root that has the file
 * wins. The list starts with the assets folder beside the executable, and each overlay() goes in
 * front, so the latest one hides files of the same name in the others.
 */
#include "engine/assets/Assets.h"

namespace fs = std::filesystem;

Assets::Assets() : m_roots{programFolder() / "assets"} {}

fs::path Assets::programFolder()
{
    // Linux's link to the running executable, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void Assets::overlay(fs::path folder)
{
    m_roots.insert(m_roots.begin(), std::move(folder));
}

bool Assets::exists(std::string_view name) const
{
    return std::ranges::any_of(m_roots, [&](const fs::path& root) { return fs::exists(root / name); });
}

fs::path Assets::path(std::string_view name) const
{
    for (const fs::path& root : m_roots) {
        if (fs::exists(root / name))
            return root / name;
    }
    fail("there is no asset \"{}\"", name);
}

std::string Assets::read(std::string_view name) const
{
    std::optional<std::string> content = text::readFile(path(name));
    if (!content)
        fail("the asset \"{}\" cannot be read", name);
    return std::move(*content);
}

Strings Assets::list(std::string_view folder, std::string_view extension) const
{
    // The set merges a name found in several roots and supplies the sorted order.
    std::set<std::string> names;
    for (const fs::path& root : m_roots) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(extension))
                names.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {names.begin(), names.end()};
}
