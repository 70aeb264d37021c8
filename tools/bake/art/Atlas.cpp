/*
 * Places drawn sprites on pages by set, writes the pages as PNG files and lists every sprite in a
 * text index. Sprites are drawn first, because packing needs their trimmed sizes; each page then
 * gets a name derived from its layout. That name decides whether a page must be written at all, so
 * unchanged pages cost no drawing. The pages point into the list of drawn sprites, which has to
 * live until they are written.
 */
#include "bake/art/Atlas.h"

#include "bake/Parallel.h"
#include "base/Fault.h"
#include "base/Text.h"

namespace {

constexpr int PageSide = 512;
constexpr int Border = 2;
// Space is handed out in blocks, so that most small edits move nothing else.
constexpr int Block = 4;

// Rounds up, with the border on both sides included: 10 texels need 14, which is 4 blocks.
int blocksFor(int texels)
{
    return (texels + 2 * Border + Block - 1) / Block;
}

class Page {
public:
    // `at` is the corner of the trimmed picture itself, inside its border.
    struct Placed {
        const DrawnSprite* sprite;
        glm::ivec2 at;
    };

    explicit Page(std::string set) : m_set(std::move(set)) {}

    // An empty page takes a sprite of any size.
    bool add(const SpriteJob& job, const DrawnSprite& sprite)
    {
        // A sprite with the same key as one already placed shares its spot and takes no space, but
        // still gets its own index line.
        const auto twin = m_placed.find(sprite.key);
        const auto at = twin != m_placed.end() ? twin->second.at : reserve(sprite.trim);
        if (!at)
            return false;
        m_placed.emplace(sprite.key, Placed{&sprite, *at});
        m_size = glm::max(m_size, *at + glm::ivec2(sprite.trim.width, sprite.trim.height) + Border);
        m_entries += indexLine(job, sprite.trim, *at);
        return true;
    }

    // Covers the keys and positions, in the map's sorted order, but no sprite names: renaming a
    // sprite without moving anything keeps the page's key.
    std::string key() const
    {
        std::string layout = "page";
        for (const auto& [key, placed] : m_placed)
            layout += fmt::format(" {} {} {}", key, placed.at.x, placed.at.y);
        return digest(layout);
    }

    std::string fileName() const { return fmt::format("{}-{}.png", text::replace(m_set, "/", "-"), key()); }
    std::string index() const
    {
        return fmt::format("page\tatlas/{}\t{}\t{}\n{}", fileName(), m_size.x, m_size.y, m_entries);
    }

    Image draw(const BakeCache& cache) const
    {
        Image image(m_size.x, m_size.y);
        for (const auto& [key, placed] : m_placed)
            image.paste(placed.sprite->load(cache), placed.at.x, placed.at.y, Border);
        return image;
    }

private:
    // Puts the rectangle as high as the skyline allows, then as far left.
    std::optional<glm::ivec2> reserve(PixelRect rect)
    {
        constexpr int Side = PageSide / Block;
        const int width = blocksFor(rect.width);
        const int height = blocksFor(rect.height);
        if (m_placed.empty() && std::max(width, height) > Side) {
            // Raising the whole skyline to the top closes the page, so no sprite with another key
            // can join the oversized one.
            m_skyline.fill(Side);
            return glm::ivec2(Border);
        }
        glm::ivec2 best(0, Side);
        for (int x = 0; x + width <= Side; ++x) {
            // With equal heights, starting here can't be better than starting one column further
            // left, so only the first column of a level run is tried.
            if (x > 0 && m_skyline[x] == m_skyline[x - 1])
                continue;
            const int y = *std::max_element(m_skyline.begin() + x, m_skyline.begin() + x + width);
            if (y < best.y)
                best = {x, y};
        }
        // The page is still unchanged here, so `pack` can put the sprite on a new one.
        if (best.y + height > Side)
            return std::nullopt;
        // Gaps below the new top are given up, since the skyline keeps one height per column.
        std::fill_n(m_skyline.begin() + best.x, width, best.y + height);
        // From blocks to texels, past the border: block 3 starts at texel 12, and the picture at
        // 14.
        return best * Block + Border;
    }

    static std::string indexLine(const SpriteJob& job, PixelRect trim, glm::ivec2 at)
    {
        // The size of one texel in the sprite's own units. A sprite 10 wide drawn 20 texels wide
        // has 0.5, so a trim of 4 texels is written as 2.
        const glm::vec2 texel = job.size / glm::vec2(job.texels());
        return fmt::format("sprite\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:d}\n",
                           job.name, at.x, at.y, trim.width, trim.height, job.size.x, job.size.y, job.pivot.x,
                           job.pivot.y, trim.x * texel.x, trim.y * texel.y, trim.width * texel.x, trim.height * texel.y,
                           job.slice[0], job.slice[1], job.slice[2], job.slice[3], job.tiled);
    }

    std::string m_set;
    std::map<std::string, Placed> m_placed;
    // For each column of blocks, the first row that is still free below everything placed there.
    std::array<int, PageSide / Block> m_skyline{};
    glm::ivec2 m_size{};
    std::string m_entries;
};

void checkNames(const std::vector<SpriteJob>& jobs)
{
    std::unordered_map<std::string_view, const SpriteJob*> seen;
    for (const SpriteJob& job : jobs)
        if (const auto [first, added] = seen.emplace(job.name, &job); !added)
            throw ContentError(job.file, job.line,
                               fmt::format("duplicate sprite \"{}\" (also at {}:{})", job.name, first->second->file,
                                           first->second->line));
}

// Each set has at most one open page. Once a sprite does not fit, a new page replaces it and the
// old one is not tried again.
std::vector<Page> pack(const std::vector<SpriteJob>& jobs, const std::vector<DrawnSprite>& drawn)
{
    std::vector<Page> pages;
    // Indices rather than pointers, because `pages` moves its elements as it grows.
    std::map<std::string, size_t> openPages;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const auto open = openPages.find(jobs[i].set);
        if (open != openPages.end() && pages[open->second].add(jobs[i], drawn[i]))
            continue;
        pages.emplace_back(jobs[i].set).add(jobs[i], drawn[i]);
        // A backdrop has its page to itself, and the small sprites go on filling theirs.
        if (std::max(drawn[i].trim.width, drawn[i].trim.height) + 2 * Border <= PageSide)
            openPages[jobs[i].set] = pages.size() - 1;
    }
    return pages;
}

} // namespace

void bakeAtlases(const std::vector<SpriteJob>& jobs, const BakeCache& cache, const fs::path& out)
{
    checkNames(jobs);
    const std::vector<DrawnSprite> drawn = drawSprites(jobs, cache);
    const std::vector<Page> pages = pack(jobs, drawn);

    const fs::path folder = out / "atlas";
    std::string index;
    std::set<std::string> names;
    std::vector<const Page*> missing;
    for (const Page& page : pages) {
        index += page.index();
        const std::string name = page.fileName();
        // The name holds the layout's key, so a file of that name is taken as current. Pages that
        // come out with the same name are written once.
        if (names.insert(name).second && !fs::exists(folder / name))
            missing.push_back(&page);
    }
    const auto writePage = [&](size_t i) {
        const std::string key = missing[i]->key();
        if (!cache.has(key))
            cache.store(key, missing[i]->draw(cache).toPng());
        files::write(folder / missing[i]->fileName(), cache.load(key));
    };
    inParallel(missing.size(), writePage, "atlas pages");
    // The index follows the pages that it names, and old pages are dealt with last, after the
    // index that named them has been replaced.
    files::write(out / "sprites.tsv", index);
    files::keepOnly(folder, names);
}
