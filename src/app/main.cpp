/*
 * Turns the command line into a running game. main() parses the options and hands them to play(),
 * which reads the size and settings, builds the game and then its window, and closes the game once
 * the window's loop returns. A std::exception thrown on the way is printed to stderr and gives
 * exit status 1.
 */
#include "app/Game.h"
#include "base/Log.h"
#include "base/Number.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SpriteIndex.h"
#include "engine/audio/Audio.h"
#include "engine/render/Pixels.h"

#include <CLI/CLI.hpp>

namespace {

struct Arguments {
    std::string dataFolder, settingsFile, window;
};

// An empty argument gives no size. Otherwise both sides must lie between 100 and 16384: 640x1120
// passes, 640x99 throws.
std::optional<Window::Size> parseSize(const std::string& argument)
{
    if (argument.empty())
        return std::nullopt;
    const Strings sides = text::split(argument, 'x');
    // A side that is no number becomes 0 and fails the lower bound. With one piece, front and back
    // are the same, so "640" would pass as 640x640 if the pieces were not counted too.
    const int width = number::tryInt(sides.front()).value_or(0), height = number::tryInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 100 || std::max(width, height) > 16384)
        throw FatalError(fmt::format("--window: \"{}\" is not a size like 640x1120", argument));
    return Window::Size{width, height};
}

// Gives empty Pixels when the index has no such sprite.
Pixels windowIcon()
{
    const SpriteIndex index(Assets::programFolder() / "assets");
    const SpriteInfo* icon = index.find("title/icon");
    if (!icon)
        return {};
    const Pixels page = Pixels::load(index.pages().at(size_t(icon->page)).file);
    // The index and the crop count rows from opposite ends of the page: an icon 64 high at y 10 on
    // a page 256 high starts at row 182.
    return page.cropped(icon->x, page.height() - icon->y - icon->height, icon->width, icon->height);
}

void play(const Arguments& arguments)
{
    // With HOSHINAGI_LOG in the environment, even empty, the threshold is not touched here.
    if (!std::getenv("HOSHINAGI_LOG"))
        setLogThreshold(HOSHINAGI_DEVELOPMENT ? LogLevel::Info : LogLevel::Error);
    // Read before the game is built, so that a bad size ends the run before the platform opens.
    const std::optional<Window::Size> size = parseSize(arguments.window);
    const Settings settings = arguments.settingsFile.empty() ? Settings() : Settings::load(arguments.settingsFile);
    Game game(
        {.dataFolder = arguments.dataFolder.empty() ? DataFolder::usual() : std::filesystem::path(arguments.dataFolder),
         .settings = settings,
         .development = HOSHINAGI_DEVELOPMENT});
    // Declared after the game, so it is destroyed before it.
    Window window("ほしなぎ", size);
    window.setIcon(windowIcon());
    Audio::get().openDevice();
    game.start();
    window.run(game);
    game.close();
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    CLI::App options("ほしなぎ: walk a seaside world, fish, and keep an aquarium.", "hoshinagi");
    options.set_version_flag("--version", fmt::format("hoshinagi {}", Platform::version()));
    options.add_option("--data-dir", arguments.dataFolder, "Where the save lives (default: $XDG_DATA_HOME/hoshinagi)")
        ->type_name("DIR");
    options.add_option("--settings", arguments.settingsFile, "A file of name = value lines")->type_name("FILE");
    options.add_option("--window", arguments.window, "The window's size (default: as large as fits)")->type_name("WxH");
    options.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("hoshinagi: {}\n", error.what()); });
    // The macro returns from main() itself after --help, --version or a bad option.
    CLI11_PARSE(options, argc, argv);

    try {
        play(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "hoshinagi: {}\n", error.what());
        return 1;
    }
}
