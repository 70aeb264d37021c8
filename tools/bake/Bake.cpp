/*
 * Fills the output folder from content in two independent ways: folders that need no baking are
 * linked in, and sprites are collected from the art and the charts and packed into atlas pages.
 */
#include "bake/Bake.h"

#include "bake/art/ArtLibrary.h"
#include "bake/art/Atlas.h"
#include "bake/art/Charts.h"

namespace {

const std::pair<const char*, const char*> Fonts[] = {
    {"text.ttf", "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"},
    {"digits.otf", "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf"},
};

bool isBaked(const fs::path& folder)
{
    return folder.filename() == "art" || folder.filename() == "sound";
}

void link(const fs::path& target, const fs::path& name)
{
    if (fs::is_symlink(name) && fs::read_symlink(name) == target)
        return;
    // A new link can't be created over an existing name. Removing a link leaves its target alone.
    fs::remove(name);
    fs::create_symlink(target, name);
}

} // namespace

void linkPlainContent(const BakeFolders& folders)
{
    fs::create_directories(folders.out / "fonts");
    for (const auto& [name, installed] : Fonts)
        link(installed, folders.out / "fonts" / name);

    // An entry whose target is gone doesn't exist once followed, so this clears links to content
    // that was renamed or deleted.
    for (const auto& entry : fs::directory_iterator(folders.out))
        if (entry.is_symlink() && !entry.exists())
            fs::remove(entry.path());
    // A relative link is resolved from its own folder, so the target is given as seen from the
    // output, such as "../content/world".
    for (const auto& entry : fs::directory_iterator(folders.content))
        if (!isBaked(entry.path()))
            link(fs::relative(entry.path(), folders.out), folders.out / entry.path().filename());
}

std::vector<SpriteJob> collectSprites(const fs::path& content, const std::vector<std::string>& patterns)
{
    std::vector<SpriteJob> jobs = ArtLibrary(content / "art").sprites(patterns);
    std::ranges::move(chartSprites(content / "world", patterns), std::back_inserter(jobs));
    return jobs;
}

void bakeArt(const BakeFolders& folders)
{
    bakeAtlases(collectSprites(folders.content, {"*"}), folders.cache, folders.out);
}
