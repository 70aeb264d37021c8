/*
 * Reads the options, starts the game through a Robot, then runs standard input as a script, one
 * verb to a line. Each line is split into words, its verb is looked up in commands(), and the rest
 * go to that row's function. The first exception ends the run with exit code 1 and the number of
 * the line it came from.
 */
#include "base/Number.h"
#include "drive/Commands.h"
#include "support/BegunGame.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <random>

namespace {

std::string listVerbs()
{
    std::string list = "Verbs:\n";
    for (const Command& command : commands())
        list += fmt::format("  {:<12}{}\n", command.verb, command.help);
    return list;
}

void runLine(Robot& robot, const std::string& line)
{
    const Strings words = text::words(line);
    // Only a first word that begins with # makes a comment; a # later in the line is passed on as
    // an argument.
    if (words.empty() || words.front().starts_with('#'))
        return;
    const auto command = std::ranges::find_if(commands(), [&](const Command& c) { return c.verb == words.front(); });
    if (command == commands().end())
        fail("there is no verb \"{}\"", words.front());
    // The verb is dropped, so "tap-at 10 20" passes 10 and 20 as arguments 0 and 1.
    command->run(robot, {Strings(words.begin() + 1, words.end())});
    // Through a pipe stdout is usually buffered; flushing lets a program that feeds the script
    // read each answer before it sends the next line.
    std::fflush(stdout);
}

// "ID" or "ID=NUMBER".
std::pair<std::string, int> withNumber(const std::string& option, int otherwise)
{
    const Strings pieces = text::split(option, '=');
    return {pieces.front(), pieces.size() > 1 ? number::toInt(pieces[1]) : otherwise};
}

void addSaveOptions(CLI::App& app, PreparedSave& save)
{
    // The inner lambda copies add, because parsing calls it after addSaveOptions has returned.
    // What add itself captures is the caller's save, which must outlive the parse.
    const auto addList = [&](const char* name, const char* help, std::function<void(const std::string&)> add) {
        app.add_option_function<Strings>(
               name, [add](const Strings& all) { std::ranges::for_each(all, add); }, help)
            ->delimiter(',');
    };
    addList("--flags", "With --begun: further flags, as A,B", [&](auto& flag) { save.moreFlags.push_back(flag); });
    addList("--without", "With --begun: flags to leave out", [&](auto& flag) { removeFirst(save.flags, flag); });
    // "Dia=50,Rod02" adds 50 of Dia and one Rod02.
    addList("--items", "With --begun: items, as Dia=50,Rod02",
            [&](auto& item) { save.items.push_back(withNumber(item, 1)); });
    addList("--fish", "With --begun: fish in the tank and their size, as Fish002,Fish006=999", [&](auto& fish) {
        const auto [id, size] = withNumber(fish, 0);
        save.fish.push_back({id, float(size)});
    });
    app.add_option("--coins", save.coins, "With --begun: the purse");
    app.add_option("--level", save.level, "With --begun: the level");
}

uint64_t freshSeed()
{
    std::random_device device;
    // The cast comes before the shift because the device yields 32 bits, too few to shift by 32.
    return uint64_t(device()) << 32 | device();
}

} // namespace

int main(int argc, char** argv)
{
    Robot::Options options{.pictures = "drive"};
    CLI::App app("Plays the game without a window, by a script on standard input.", "hoshinagi-drive");
    app.add_option("--data-dir", options.dataFolder, "Play on this data folder (default: a scratch one)");
    app.add_option("--from", options.checkpoint, "Start from a copy of this checkpoint");
    app.add_option("--scene", options.scene, "Load only this scene file, to look at it");
    std::optional<uint64_t> seed;
    app.add_option("--seed", seed, "The seed of all chance (default: a new one for each run, which is printed)");
    app.add_flag("--development", options.development, "Show the debug controls");
    bool begun = false;
    PreparedSave save;
    app.add_flag("--begun", begun, "Start in the game scene, with the first lessons done");
    addSaveOptions(app, save);
    // Must be set before parsing, since --help prints it and leaves main from inside CLI11_PARSE.
    app.footer(listVerbs());
    CLI11_PARSE(app, argc, argv);
    // Runs chained on one data folder must not draw the same ids: two fish would share one.
    options.seed = seed.value_or(freshSeed());
    // Goes to stderr, so that stdout carries only what the verbs print.
    fmt::print(stderr, "seed {}\n", options.seed);

    // Still 0 while launching, which the handler reports as "at launch". Blank lines and comments
    // count too, so the number matches the script.
    int number = 0;
    try {
        Robot robot(begun ? BegunGame::startingFrom(save, options) : options);
        robot.launch();
        if (begun)
            enterGame(robot);
        for (std::string line; std::getline(std::cin, line);) {
            ++number;
            runLine(robot, line);
        }
        robot.quit();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", number ? fmt::format("line {}", number) : "at launch", error.what());
        return 1;
    }
}
