/*
 * Bakes every tune and effect into an Ogg file named after its content, and rendering is skipped
 * for sounds already in the cache. collectClips() gives each clip a key made from its source, and
 * bakeSounds() renders the missing keys in parallel into the cache. The output folder and the
 * bundle index are then filled from the cache, so both steps have to follow the rendering.
 * measureSounds() works separately, from the finished files.
 */
#include "bake/sound/Sounds.h"

#include "bake/Parallel.h"
#include "bake/sound/EffectRecipe.h"
#include "bake/sound/Score.h"
#include "base/Fault.h"
#include "base/Text.h"

#include <fstream>

// A cache entry is one line with the length in seconds, then an Ogg file.
namespace {

// Raise it when the same source would sound different.
constexpr int SoundVersion = 1;

struct Clip {
    std::string kind; // "music" or "effects"
    std::string name;
    std::string key;
    // Runs later, on whichever thread bakes the clip, so it holds its own copy of the path or
    // recipe.
    std::function<Wave()> render;

    std::string fileName() const { return fmt::format("{}-{}-{}.ogg", kind, name, key); }
};

std::vector<Clip> collectClips(const fs::path& folder)
{
    std::vector<Clip> clips;
    const auto add = [&](Clip clip, const std::string& source, const std::string& file, int line) {
        // Names must be unique across music and effects together, because the index lists a clip
        // by its name without its kind.
        if (std::ranges::find(clips, clip.name, &Clip::name) != clips.end())
            throw ContentError(file, line, fmt::format("duplicate sound \"{}\"", clip.name));
        // The clip's name is not added to the key, so a tune whose file is renamed still finds its
        // cache entry.
        clip.key = digest(fmt::format("{} {}\n{}", clip.kind, SoundVersion, source));
        clips.push_back(std::move(clip));
    };
    for (const fs::path& file : files::list(folder / "music", ".abc"))
        add({"music", file.stem(), {}, [file] { return renderScore(file); }}, files::read(file), files::display(file),
            1);
    for (const fs::path& file : files::list(folder / "effects", ".sfx")) {
        for (const EffectRecipe& recipe : EffectRecipe::readAll(file)) {
            std::string source;
            // Only this effect's own text counts, without line numbers: editing or moving its
            // neighbours in the file does not render it again.
            for (const EffectRecipe::Line& line : recipe.lines)
                source += line.text + '\n';
            add({"effects", recipe.name, {}, [recipe] { return recipe.render(); }}, source, recipe.file,
                recipe.lines[0].number);
        }
    }
    return clips;
}

// Kept as text, so the index shows the very digits that were stored. The clip must be in the cache
// by now.
std::string secondsOf(const Clip& clip, const BakeCache& cache)
{
    std::string seconds;
    std::ifstream(cache.path(clip.key)) >> seconds;
    return seconds;
}

// A line of the table is a bundle's name and the patterns of its clips; * in the name makes a bundle for each clip.
std::string bundleIndex(const fs::path& table, const std::vector<Clip>& clips, const BakeCache& cache)
{
    std::string index;
    int lineNumber = 0;
    for (const std::string& line : text::split(files::read(table), '\n')) {
        ++lineNumber;
        const Strings words = text::words(line);
        if (words.empty() || words[0].starts_with('#'))
            continue;
        for (const std::string& pattern : std::span(words).subspan(1)) {
            const size_t before = index.size();
            for (const Clip& clip : clips)
                if (text::matches(clip.kind + "/" + clip.name, pattern))
                    index += fmt::format("{}\t{}\tsound/{}\t{}\n", text::replace(words[0], "*", clip.name), clip.name,
                                         clip.fileName(), secondsOf(clip, cache));
            // An index that has not grown means the pattern matched nothing, which is reported
            // rather than leaving a bundle short.
            if (index.size() == before)
                throw ContentError(files::display(table), lineNumber, fmt::format("no sound matches \"{}\"", pattern));
        }
    }
    return index;
}

std::string measure(const fs::path& file)
{
    const Wave wave = Wave::fromOggFile(file);
    const std::string stem = file.stem();
    const bool isMusic = stem.starts_with("music");
    // Ogg coding is lossy, so decoded frames can pass full scale even where the rendered ones did
    // not.
    const auto clipped = std::ranges::count_if(
        wave.frames, [](glm::vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)) >= 1; });
    // Cutting at the last dash takes the key off, leaving kind and name. A peak of 0.5 shows as
    // -6.0 decibels. The seam is given for music only, since that is what loops.
    return fmt::format("{:<24}{:8.2f}{:8.1f}{:8.1f}{:8}{:>8}\n", stem.substr(0, stem.rfind('-')), wave.seconds(),
                       isMusic ? wave.loudness() : wave.burstLoudness(), 20 * std::log10(wave.peak()), clipped,
                       isMusic ? fmt::format("{:.2f}", wave.seam()) : "-");
}

} // namespace

void bakeSounds(const BakeFolders& folders)
{
    const fs::path sources = folders.content / "sound";
    if (!fs::exists(sources))
        return;
    const BakeCache& cache = folders.cache;
    const std::vector<Clip> clips = collectClips(sources);
    std::vector<Clip> missing = clips;
    std::erase_if(missing, [&](const Clip& clip) { return cache.has(clip.key); });
    const auto render = [&](size_t i) {
        const Wave wave = missing[i].render();
        cache.store(missing[i].key, fmt::format("{}\n{}", wave.seconds(), wave.toOgg()));
    };
    inParallel(missing.size(), render, "sounds");

    const fs::path folder = folders.out / "sound";
    std::set<std::string> names;
    for (const Clip& clip : clips) {
        names.insert(clip.fileName());
        // The name contains the key, so a file that exists already has the current content.
        if (fs::exists(folder / clip.fileName()))
            continue;
        const std::string entry = cache.load(clip.key);
        // The first line break ends the length. Later ones belong to the Ogg data, where any byte
        // may occur.
        files::write(folder / clip.fileName(), std::string_view(entry).substr(entry.find('\n') + 1));
    }
    files::write(folders.out / "sounds.tsv", bundleIndex(sources / "bundles.tsv", clips, cache));
    // A changed source gives a new file name, so the file under the old key has to be cleared
    // away.
    files::keepOnly(folder, names);
}

std::string measureSounds(const fs::path& out)
{
    const std::vector<fs::path> clips = files::list(out / "sound", ".ogg");
    if (clips.empty())
        fail("{}: no sounds have been baked", out.string());
    // Sized beforehand, so that each task writes to its own row and the table keeps the order of
    // the list.
    Strings rows(clips.size());
    inParallel(clips.size(), [&](size_t i) { rows[i] = measure(clips[i]); });
    return fmt::format("{:<24}{:>8}{:>8}{:>8}{:>8}{:>8}\n", "clip", "seconds", "LUFS", "peak", "clipped", "seam")
        + text::join(rows, "");
}
