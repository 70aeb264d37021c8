#include "drive/Commands.h"
#include "support/Robot.h"

#include <CLI/CLI.hpp>

#include <iostream>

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
    if (words.empty() || words.front().starts_with('#'))
        return;
    const auto command = std::ranges::find_if(commands(), [&](const Command& c) { return c.verb == words.front(); });
    if (command == commands().end())
        fail("there is no verb \"{}\"", words.front());
    command->run(robot, {Strings(words.begin() + 1, words.end())});
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    Robot::Options options{.pictures = "drive"};
    CLI::App app("Plays the game without a window, by a script on standard input.", "hoshinagi-drive");
    app.add_option("--data-dir", options.dataFolder, "Play on this data folder (default: a scratch one)");
    app.add_option("--from", options.checkpoint, "Start from a copy of this checkpoint");
    app.add_option("--scene", options.scene, "Load only this scene file, to look at it");
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_flag("--development", options.development, "Show the debug controls");
    app.footer(listVerbs());
    CLI11_PARSE(app, argc, argv);

    int number = 0;
    try {
        Robot robot(options);
        robot.launch();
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
