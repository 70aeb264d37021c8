/*
 * Draws sprite jobs into the cache and reads them back. drawSprites() makes a key for each job and
 * looks up its trim rectangle, then draws only the jobs for which none was found. The pictures
 * themselves stay in the cache until DrawnSprite::load() is called with the same cache.
 */
#include "bake/art/SpriteJob.h"

#include "bake/Parallel.h"
#include "base/Fault.h"

#include <fstream>

// A cache entry is one line with the trim rectangle, then a PNG.
namespace {

// Raise it when the same job would be drawn differently.
constexpr int DrawingVersion = 1;
constexpr float LongestSide = 4088;

// Tiled and sliced sprites keep their full size, since a tile's clear edges are part of the
// pattern and slice margins are measured from the untrimmed edges.
bool isTrimmed(const SpriteJob& job)
{
    return !job.tiled && job.slice == std::array<float, 4>{};
}

std::string keyOf(const SpriteJob& job)
{
    // Holds what decides the pixels and the trim. Name, pivot and the slice's exact numbers are
    // left out, so changing only those reuses the entry.
    return digest(
        fmt::format("sprite {} {} {} {}\n{}", DrawingVersion, job.texels().x, job.texels().y, isTrimmed(job), job.svg));
}

std::optional<PixelRect> cachedTrim(const BakeCache& cache, const std::string& key)
{
    PixelRect trim;
    // Reads just the leading numbers, without decoding the PNG. An entry that cannot be opened or
    // parsed counts as absent.
    if (std::ifstream entry(cache.path(key)); entry >> trim.x >> trim.y >> trim.width >> trim.height)
        return trim;
    return std::nullopt;
}

PixelRect draw(const SpriteJob& job, const BakeCache& cache, const std::string& key)
{
    const Image whole = job.draw(job.texels());
    const PixelRect trim = isTrimmed(job) ? whole.visibleBounds() : PixelRect{0, 0, whole.width(), whole.height()};
    Image trimmed = whole.cropped(trim);
    trimmed.bleed();
    cache.store(key, fmt::format("{} {} {} {}\n", trim.x, trim.y, trim.width, trim.height) + trimmed.toPng());
    return trim;
}

} // namespace

glm::ivec2 SpriteJob::texels() const
{
    // A size of 3000 by 100 at scale 2 would be 6000 wide, so the scale falls to 4088 / 3000 and
    // the picture is 4088 by 136. Very thin sprites still get one texel.
    const float fitting = std::min(scale, LongestSide / std::max(size.x, size.y));
    return glm::max(glm::ivec2(glm::round(size * fitting)), 1);
}

Image SpriteJob::draw(glm::ivec2 pictureSize) const
try {
    return Image::fromSvg(svg, pictureSize.x, pictureSize.y);
} catch (const Fault& fault) {
    throw ContentError(file, line, fmt::format("{}: {}", name, fault.what()));
}

Image DrawnSprite::load(const BakeCache& cache) const
{
    const std::string entry = cache.load(key);
    return Image::fromPng(std::string_view(entry).substr(entry.find('\n') + 1));
}

std::vector<DrawnSprite> drawSprites(const std::vector<SpriteJob>& jobs, const BakeCache& cache)
{
    std::vector<DrawnSprite> drawn(jobs.size());
    // Each task writes only its own element of a vector that is already full size, so no lock is
    // needed.
    inParallel(jobs.size(), [&](size_t i) {
        drawn[i].key = keyOf(jobs[i]);
        drawn[i].trim = cachedTrim(cache, drawn[i].key).value_or(PixelRect{});
    });

    std::vector<size_t> missing;
    // A width of 0 can mark a missing entry because visibleBounds() never returns an empty
    // rectangle.
    for (size_t i = 0; i < jobs.size(); ++i)
        if (drawn[i].trim.width == 0)
            missing.push_back(i);
    const auto drawMissing = [&](size_t n) {
        DrawnSprite& sprite = drawn[missing[n]];
        sprite.trim = draw(jobs[missing[n]], cache, sprite.key);
    };
    inParallel(missing.size(), drawMissing, "sprites");
    return drawn;
}
