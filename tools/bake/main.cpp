/*
 * The command line of the baker. It sets default folders, declares the options and subcommands,
 * and hands over to the parser, which runs the callback of the chosen subcommand. The work
 * therefore happens inside the parse, when the variables that the callbacks capture by reference
 * already hold the user's values.
 */
#include "bake/Bake.h"
#include "bake/art/ContactSheet.h"
#include "bake/sound/Sounds.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
try {
    // The program lives in build/<preset>/, beside the assets.
    const fs::path home = fs::canonical("/proc/self/exe").parent_path();
    // Two levels up from the program's folder is the one that holds both build and content.
    fs::path content = home.parent_path().parent_path() / "content";
    fs::path out = home / "assets";
    fs::path cache;

    CLI::App app("Bakes the art and sound of Hoshinagi.", "hoshinagi-bake");
    // Exactly one subcommand must be given. Falling through lets the shared options stand after
    // its name too, as in "all --out DIR"; subcommands inherit this when they are added, so it is
    // set first.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--content", content, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "The assets folder");
    app.add_option("--cache", cache, "Where results are kept (default: .cache in the assets folder)")
        ->envname("HOSHINAGI_BAKE_CACHE");
    // A function and not a value, because the options are not parsed yet at this point. It also
    // makes the default cache follow --out.
    const auto folders = [&] { return BakeFolders{content, out, BakeCache(cache.empty() ? out / ".cache" : cache)}; };

    app.add_subcommand("all", "Bake whatever has changed")->callback([&] {
        linkPlainContent(folders());
        bakeArt(folders());
        bakeSounds(folders());
    });

    std::vector<std::string> patterns;
    fs::path picture;
    SheetStyle style;
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a labelled contact sheet straight from the sources");
    // Takes a single argument and splits it at commas. Without the limit on extra arguments it
    // would swallow the picture's path that comes next.
    sheet->add_option("sprites", patterns, "Names with *, separated by commas")
        ->required()
        ->delimiter(',')
        ->allow_extra_args(false);
    sheet->add_option("picture", picture, "The PNG to write")->required();
    sheet->add_option("--cell", style.cell, "The longest side of a cell, in pixels")->check(CLI::Range(16, 4096));
    sheet->add_option("--columns", style.columns, "Cells to a row")->check(CLI::Range(1, 200));
    sheet->add_option("--background", style.background, "#RRGGBB");
    // Draws from --content directly, so neither the assets folder nor the cache is passed in.
    sheet->callback([&] { files::write(picture, drawContactSheet(collectSprites(content, patterns), style).toPng()); });

    // The star stands when no names are given; names on the command line replace it.
    std::vector<std::string> listed{"*"};
    CLI::App* list = app.add_subcommand("list", "Print the name and size of sprites");
    list->add_option("sprites", listed, "Names with *");
    list->callback([&] {
        for (const SpriteJob& sprite : collectSprites(content, listed))
            fmt::print("{}\t{}x{}\n", sprite.name, sprite.size.x, sprite.size.y);
    });

    app.add_subcommand("measure", "Print the length, loudness, peak and loop seam of each baked sound")->callback([&] {
        fmt::print("{}", measureSounds(out));
    });

    // The macro handles the parser's own errors and help requests and returns from main with their
    // exit code. Other exceptions thrown by a callback end up in the handler below.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
